#include "ui/shell/screen_brightness.h"

#include "core/shell/text_colour.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

std::optional<double> luminanceUnder(QWidget *window)
{
    const QRect area = window->frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        return std::nullopt;
    // The desktop's pixels there: on X11 the root window's, with every window on it (the strip's
    // own text among them), on Windows the screen's.
    const QPoint offset = area.topLeft() - screen->geometry().topLeft();
    const QImage under = screen->grabWindow(0, offset.x(), offset.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    if (under.isNull())
        return std::nullopt;
    // What the window paints, at the grab's scale, to leave its own pixels out.
    QImage own(under.size(), QImage::Format_ARGB32_Premultiplied);
    own.setDevicePixelRatio(qreal(under.width()) / std::max(1, area.width()));
    own.fill(Qt::transparent);
    window->render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
    double sum = 0;
    qint64 counted = 0;
    for (int y = 0; y < under.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(under.constScanLine(y));
        const auto *mine = reinterpret_cast<const QRgb *>(own.constScanLine(y));
        for (int x = 0; x < under.width(); ++x) {
            if (qAlpha(mine[x]) != 0)
                continue;
            sum += relativeLuminance(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]));
            ++counted;
        }
    }
    if (counted == 0)
        return std::nullopt;
    return sum / double(counted);
}
