/*
 * Keeps the last measured offset of the server's clock and, whenever a new measurement arrives or
 * the ServerClock setting changes, recomputes in apply both the bells' offset and the label's
 * words. The bells follow the offset only in server mode, with the box checked and an offset
 * SchoolClock accepts; otherwise they get 0.
 */
#include "ui/server/school_clock_box.h"

#include "core/common/clock.h"
#include "core/common/globals.h"
#include "core/server/school_clock.h"
#include "core/settings/settings_model.h"
#include "ui/common/setting_bindings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

SchoolClockBox::SchoolClockBox(SettingsModel *settings, QWidget *parent)
    : QWidget(parent),
      useServerClock(new QCheckBox(QStringLiteral("Звонить по часам сервера"), this)),
      offsetWords(new QLabel(this))
{
    setObjectName(QStringLiteral("schoolClock"));
    useServerClock->setObjectName(QStringLiteral("serverClock"));
    useServerClock->setAccessibleName(useServerClock->text());
    offsetWords->setObjectName(QStringLiteral("clockOffset"));
    offsetWords->setTextFormat(Qt::PlainText);
    offsetWords->setWordWrap(true);
    offsetWords->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(offsetWords);
    layout->addWidget(useServerClock);
    // apply reruns whenever the ServerClock setting changes, so the bells move as soon as the
    // setting does.
    settings->whenChanged(Cell::ServerClock, this, [this] { apply(); });
    bindFlag(useServerClock, settings, Cell::ServerClock);
}

void SchoolClockBox::setMeasuredOffset(qint64 offsetMs)
{
    m_measured = offsetMs;
    apply();
}

void SchoolClockBox::apply()
{
    // Until a first measurement arrives m_measured is empty, and this counts as local mode: offset
    // 0 and no words.
    const bool serverMode = Switch == 0 && m_measured;
    // A server clock too far off is said, never followed.
    const bool follow = serverMode && useServerClock->isChecked()
        && SchoolClock::usableOffset(*m_measured);
    Clock::setBellOffsetMs(follow ? *m_measured : 0);
    // Local mode measures nothing: what was said of the server's clock no longer holds.
    const QString words = serverMode ? SchoolClock::offsetWords(*m_measured) : QString();
    // Unchanged words stop here, so wordsChanged fires once per change; switching to local, for
    // example, clears the label and emits an empty string once.
    if (words == offsetWords->text())
        return;
    offsetWords->setText(words);
    offsetWords->setAccessibleName(words);
    offsetWords->setVisible(!words.isEmpty());
    Q_EMIT wordsChanged(words);
}
