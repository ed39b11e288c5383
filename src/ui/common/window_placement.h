// Where the program's windows stand: the stay-on-top style, and the centre of the screen.
#pragma once

class QWidget;

// Gives a window the stay-on-top style or takes it away, keeping it shown if it was.
void setStayOnTop(QWidget *window, bool onTop);

// Puts the window in the middle of the primary screen, by the size it has or, never sized yet,
// the size it will take when shown.
void centreOnScreen(QWidget *window);

// The strip and the side panel: borderless, over every window, no taskbar entry, never taking
// the keyboard from the teacher's program, and on X11 out of the window manager's hands, so it
// neither moves them out of the panel's strip nor stacks the panel over them. The program
// places and raises them itself.
void makeDesktopOverlay(QWidget *window);
