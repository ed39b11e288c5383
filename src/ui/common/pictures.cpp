/*
 * Draws the program's icons and panel pictures with QPainter instead of loading image files. Each
 * icon is a drawing function wrapped in DrawnIconEngine. The engine renders the function into a
 * square pixmap of the requested side on first request, has the style derive the modes other than
 * Normal, and caches each result by side and mode. Panel button pictures are painted directly at a
 * fixed logical size, scaled by the device pixel ratio.
 */
#include "ui/common/pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <functional>

namespace {

const QColor kBlue(0x00, 0x61, 0xB0);

// A bell in the square `box`.
void drawBell(QPainter &p, const QRectF &box, const QColor &colour)
{
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath bell;
    bell.moveTo(box.left() + 0.15 * w, box.top() + 0.75 * h);
    bell.cubicTo(box.left() + 0.25 * w, box.top() + 0.6 * h, box.left() + 0.2 * w,
                 box.top() + 0.15 * h, box.center().x(), box.top() + 0.15 * h);
    bell.cubicTo(box.right() - 0.2 * w, box.top() + 0.15 * h, box.right() - 0.25 * w,
                 box.top() + 0.6 * h, box.right() - 0.15 * w, box.top() + 0.75 * h);
    bell.closeSubpath();
    p.fillPath(bell, colour);
    // The brush and pen stay set on the painter after this returns.
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(box.center().x(), box.top() + 0.84 * h), 0.09 * w, 0.09 * h);
    p.drawEllipse(QPointF(box.center().x(), box.top() + 0.12 * h), 0.05 * w, 0.05 * h);
}

// A sheet with a grid of lines: the timetable.
void drawTimetable(QPainter &p, const QRectF &box, const QColor &colour)
{
    // The pen is a sixteenth of the box wide, and the sheet is inset by a tenth on each side. For
    // the 40-pixel glyph box, that gives a 2.5-pixel pen and a 32-pixel sheet.
    p.setPen(QPen(colour, box.width() / 16));
    p.setBrush(Qt::NoBrush);
    const QRectF sheet = box.adjusted(box.width() * 0.1, box.height() * 0.1, -box.width() * 0.1,
                                      -box.height() * 0.1);
    p.drawRoundedRect(sheet, 3, 3);
    // Three lines split the sheet into four rows, and one vertical line stands a third of the way
    // across.
    for (int i = 1; i < 4; ++i) {
        const qreal y = sheet.top() + sheet.height() * i / 4;
        p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    }
    const qreal x = sheet.left() + sheet.width() / 3;
    p.drawLine(QPointF(x, sheet.top()), QPointF(x, sheet.bottom()));
}

// A plate with a fork and a knife: the canteen menu.
void drawMenu(QPainter &p, const QRectF &box, const QColor &colour)
{
    const qreal w = box.width();
    p.setPen(QPen(colour, w / 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The plate's radius is 0.26 of the width. The fork and knife run 8% in from each side, with
    // two short prongs on either side of the fork's line.
    p.drawEllipse(box.center(), w * 0.26, w * 0.26);
    const qreal top = box.top() + box.height() * 0.12;
    const qreal bottom = box.bottom() - box.height() * 0.12;
    const qreal fork = box.left() + w * 0.08;
    const qreal knife = box.right() - w * 0.08;
    p.drawLine(QPointF(fork, top), QPointF(fork, bottom));
    p.drawLine(QPointF(knife, top), QPointF(knife, bottom));
    p.drawLine(QPointF(fork - w * 0.04, top), QPointF(fork - w * 0.04, top + w * 0.2));
    p.drawLine(QPointF(fork + w * 0.04, top), QPointF(fork + w * 0.04, top + w * 0.2));
}

// Draws an icon at the size it is asked for, when it is first asked for, and keeps it: most of
// the program's icons sit in windows that most computers never open.
class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(std::function<void(QPainter &, qreal)> draw) : m_draw(std::move(draw))
    {
    }

    // Asks for a picture in device pixels. A 16x16 rect on a device with ratio 2.0 requests 32x32,
    // so the cache holds pictures at physical size.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // A request that is not square is drawn at its smaller side, and never below 1.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // Qt's four icon modes fit below 8, so side 32 is key 256 in Normal mode and 257 in
        // Disabled mode. State is ignored, so On and Off share one picture.
        const qint64 key = qint64(side) * 8 + int(mode);
        if (const auto kept = m_drawn.constFind(key); kept != m_drawn.cend())
            return *kept;
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        m_draw(p, side);
        p.end();
        // The other modes are derived by the style from the Normal drawing, using the application
        // palette.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        m_drawn.insert(key, picture);
        return picture;
    }

    // These sizes are only advertised; pixmap() draws any side it is asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : { 16, 22, 32, 48, 64, 128 })
            sizes << QSize(side, side);
        return sizes;
    }

    // The copy carries the cache with it, so a cloned icon keeps what has already been drawn.
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("bells-drawn"); }

private:
    std::function<void(QPainter &, qreal)> m_draw;
    QHash<qint64, QPixmap> m_drawn;
};

// An icon drawn by `draw`, given the side of the square to fill.
QIcon drawnIcon(std::function<void(QPainter &, qreal)> draw)
{
    return QIcon(new DrawnIconEngine(std::move(draw)));
}

} // namespace

QIcon playIcon()
{
    return drawnIcon([](QPainter &p, qreal size) {
        QPainterPath triangle;
        triangle.moveTo(size * 0.3, size * 0.2);
        triangle.lineTo(size * 0.8, size * 0.5);
        triangle.lineTo(size * 0.3, size * 0.8);
        triangle.closeSubpath();
        p.fillPath(triangle, kBlue);
    });
}

QIcon copyIcon()
{
    return drawnIcon([](QPainter &p, qreal size) {
        // The pen is never thinner than one pixel. The second sheet, offset down and to the right
        // by a fifth of the side, is filled white so it covers the first sheet's corner.
        p.setPen(QPen(kBlue, qMax<qreal>(1, size / 14)));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(size * 0.15, size * 0.1, size * 0.5, size * 0.6), 2, 2);
        p.drawRoundedRect(QRectF(size * 0.35, size * 0.3, size * 0.5, size * 0.6), 2, 2);
    });
}

QIcon freeRoomsIcon()
{
    return drawnIcon([](QPainter &p, qreal size) {
        p.setPen(QPen(kBlue, qMax<qreal>(1, size / 14)));
        // A door frame with its open leaf filled in blue and a white knob on the leaf.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(size * 0.25, size * 0.1, size * 0.5, size * 0.8));
        QPainterPath door;
        door.moveTo(size * 0.25, size * 0.1);
        door.lineTo(size * 0.55, size * 0.2);
        door.lineTo(size * 0.55, size * 0.95);
        door.lineTo(size * 0.25, size * 0.9);
        door.closeSubpath();
        p.fillPath(door, kBlue);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(size * 0.48, size * 0.55), size * 0.04, size * 0.04);
    });
}

QIcon programIcon()
{
    return drawnIcon([](QPainter &p, qreal size) {
        p.setBrush(kBlue);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(0, 0, size, size));
        // The bell's box is 60% of the side and sits slightly above the centre of the blue disc.
        drawBell(p, QRectF(size * 0.2, size * 0.18, size * 0.6, size * 0.6), Qt::white);
    });
}

QIcon crossedOut(const QIcon &icon)
{
    // Captures the icon by value and takes its pixmap at each requested side. A wider white stroke
    // under the red one keeps the line visible on any colour.
    return drawnIcon([icon](QPainter &p, qreal size) {
        p.drawPixmap(QRectF(0, 0, size, size).toRect(), icon.pixmap(qRound(size)));
        const QLineF stroke(size * 0.12, size * 0.12, size * 0.88, size * 0.88);
        p.setPen(QPen(Qt::white, qMax<qreal>(2, size / 6), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(stroke);
        p.setPen(
            QPen(QColor(0xD0, 0x10, 0x10), qMax<qreal>(1, size / 10), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(stroke);
    });
}

QPixmap transparentPicture(const QSize &size, qreal ratio)
{
    // The pixel size is the logical size times the ratio, and setting that ratio on the pixmap
    // keeps painting in logical coordinates. For example, 105x100 at ratio 2 gives 210x200 pixels.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

QPixmap panelButtonPicture(PanelButton kind, qreal ratio)
{
    const QSize size(105, 100);
    QPixmap picture = transparentPicture(size, ratio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // A rounded blue card, inset one pixel at the sides and two at the top and bottom. The glyph
    // takes a 40-pixel square near the top, and the caption takes the band below it.
    p.drawRoundedRect(QRectF(1, 2, size.width() - 2, size.height() - 4), 10, 10);
    const QRectF glyph(32, 12, 40, 40);
    QString caption;
    switch (kind) {
    case PanelButton::Timetable:
        drawTimetable(p, glyph, Qt::white);
        caption = QStringLiteral("Расписание");
        break;
    case PanelButton::Menu:
        drawMenu(p, glyph, Qt::white);
        caption = QStringLiteral("Меню");
        break;
    case PanelButton::Bells:
        drawBell(p, glyph, Qt::white);
        caption = QStringLiteral("Звонки");
        break;
    }
    // The caption is bold 13-pixel type, centred in the band from y 60 to y 90.
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 60, size.width(), 30), Qt::AlignCenter, caption);
    p.end();
    return picture;
}
