// A translucent window on a desktop that cannot draw translucency: shaped to what it paints.
#pragma once

#include <QRect>

class QWidget;

// Without compositing the window is cut to the pixels its children paint (the strip's text and
// arrows, the side panel's buttons), so what lies under it shows around them instead of black.
// With compositing it stays whole and truly translucent.
// `within`, in the window's coordinates, cuts the shape further (the part of the window on its own
// screen); empty for the whole window.
void shapeToContent(QWidget *window, bool compositing, const QRect &within = {});
