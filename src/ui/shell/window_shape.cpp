#include "ui/shell/window_shape.h"

#include <QBitmap>
#include <QImage>
#include <QWidget>

void shapeToContent(QWidget *window, bool compositing)
{
    if (compositing) {
        if (!window->mask().isEmpty())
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
    const QRegion shape(QBitmap::fromImage(painted.createAlphaMask()));
    window->setMask(shape.isEmpty() ? previous : shape);
}
