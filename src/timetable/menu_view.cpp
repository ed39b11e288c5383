#include "timetable/menu_view.h"

#include "common/program_library.h"

#include <QLibrary>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

bool runsAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

MenuViewFactory factory()
{
    static MenuViewFactory found = [] {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") && runsAsRoot())
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the engine's sandbox refuses root
        QLibrary *library
            = loadFirstLibrary(programLibraryCandidates(QStringLiteral("bells_menu_view")));
        return library ? reinterpret_cast<MenuViewFactory>(library->resolve(kMenuViewFactory))
                       : nullptr;
    }();
    return found;
}

} // namespace

MenuView *createMenuView(QWidget *parent)
{
    const MenuViewFactory make = factory();
    return make ? make(parent) : nullptr;
}
