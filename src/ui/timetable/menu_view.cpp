/*
 * Looks up the menu-view library's exported factory on the first call and keeps it, so a failed
 * load is never retried. createMenuView returns nullptr whenever no factory was found.
 */
#include "ui/timetable/menu_view.h"

#include "core/common/program_library.h"

#include <QLibrary>

namespace {

MenuViewFactory factory()
{
    static MenuViewFactory found = [] {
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
