// The menu's web view, made in the page process (menu_page_main.cpp), never in the program.
#pragma once

#include "ui/timetable/menu_view.h"

// The view, a QWebEngineView, in `parent` (nullptr: a window of its own).
MenuView *createWebMenuView(QWidget *parent);
