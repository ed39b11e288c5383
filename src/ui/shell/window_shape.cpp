#include "ui/shell/window_shape.h"

#include <QBitmap>
#include <QImage>
#include <QWidget>

void shapeToContent(QWidget *window, bool compositing, const QRect &within)
{
    const bool cut = !within.isEmpty() && !within.contains(window->rect());
    if (compositing) {
        if (cut && window->mask() != QRegion(within))
            window->setMask(within);
        else if (!cut && !window->mask().isEmpty())
            window->clearMask();
        return;
    }
    // Rendered whole: a render is clipped to the window's present shape, which may be the
    // shape of an older, shorter text.
    const QRegion previous = window->mask();
    window->clearMask();
    QImage painted(window->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    window->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    QRegion shape(QBitmap::fromImage(painted.createAlphaMask()));
    if (cut)
        shape &= within;
    window->setMask(shape.isEmpty() ? previous : shape);
}
