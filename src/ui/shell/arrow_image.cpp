/*
 * Draws the arrow's picture once, when it is built: a filled triangle pointing left or right in a
 * 15×36 pixmap at the widget's device pixel ratio. The outline is black or white, whichever
 * contrasts with the fill. The arrow keeps a fixed size and starts hidden.
 */
#include "ui/shell/arrow_image.h"

#include "ui/common/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

ArrowImage::ArrowImage(Direction direction, const QColor &color, QWidget *parent)
    : PictureButton(direction == Left ? QStringLiteral("Предыдущая схема")
                                      : QStringLiteral("Следующая схема"),
                    parent)
{
    constexpr int width = 15;
    constexpr int height = 36;
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = transparentPicture(QSize(width, height), ratio);
    QPainter painter(&picture);
    QPainterPath triangle;
    // For Left, the tip is at x=3 and the base at x=12; the base runs from y=11 to y=25, with the
    // tip at y=18.
    const qreal tip = direction == Left ? 3 : width - 3;
    const qreal base = direction == Left ? width - 3 : 3;
    triangle.moveTo(base, height / 2.0 - 7);
    triangle.lineTo(tip, height / 2.0);
    triangle.lineTo(base, height / 2.0 + 7);
    triangle.closeSubpath();
    // Outlined in the opposite colour, as the strip's text is.
    const QColor outline = color.lightness() > 127 ? QColor(Qt::black) : QColor(Qt::white);
    // The outline opaque to its edge (no antialiasing), the triangle's soft edge blending into it.
    painter.strokePath(triangle, QPen(outline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, color);
    painter.end();
    setPixmap(picture);
    setFixedSize(width, height);
    hide();
}
