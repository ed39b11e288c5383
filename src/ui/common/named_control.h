// Gives a control its name, so code and tests can find it with findChild.
#pragma once

#include <QLatin1String>
#include <QPushButton>

template<typename Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// A push button named, whose caption is also what a screen reader reads for it.
inline QPushButton *namedButton(const QString &caption, const char *name)
{
    auto *made = named(new QPushButton(caption), name);
    made->setAccessibleName(caption);
    return made;
}
