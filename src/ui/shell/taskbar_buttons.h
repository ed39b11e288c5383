// Where Windows' taskbar has its own buttons, in the desktop's physical pixels: the Start button
// and the notification area. Empty rectangles on every other desktop, and where the taskbar
// draws them itself (Windows 11).
#pragma once

struct PixelRect
{
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
    bool isEmpty() const { return right <= left || bottom <= top; }
};

struct TaskbarButtons
{
    PixelRect start;
    PixelRect notifications;
};

TaskbarButtons taskbarButtons();
