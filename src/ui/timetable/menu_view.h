// The canteen menu's web view, behind an interface: it lives in a library of its own that is
// loaded the first time a menu is shown, never at start-up. Where Qt has a web engine the
// library runs the engine in a process of its own, since it costs about 180 MB and as much
// again in its helper processes; nothing of the program links it.
#pragma once

#include <QString>

class QWidget;

class MenuView
{
public:
    virtual ~MenuView() = default; // the view's widget goes with it
    virtual QWidget *widget() = 0;
    // The page's HTML source, of any size the download allows. It reaches no address but
    // data: ones; its relative links lead nowhere.
    virtual void setPage(const QString &html) = 0;
};

// The web view in `parent`, loading the library on first use; nullptr when it cannot be loaded.
MenuView *createMenuView(QWidget *parent);

// The name of the factory the library exports.
inline constexpr const char *kMenuViewFactory = "bellsCreateMenuView";
using MenuViewFactory = MenuView *(*)(QWidget *parent);
