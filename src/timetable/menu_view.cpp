#include "timetable/menu_view.h"

#include "common/program_library.h"

#include <QCoreApplication>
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
        // The engine wants this attribute, and crashes without it. Set before the application
        // exists it makes the application create an OpenGL context at start, which loads the
        // graphics driver (about 60 MB with Mesa) into every start; set now, the engine draws
        // without a shared context.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
