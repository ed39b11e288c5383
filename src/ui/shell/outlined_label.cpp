#include "ui/shell/outlined_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

void OutlinedLabel::setOutline(const QColor &colour)
{
    if (m_outline == colour)
        return;
    m_outline = colour;
    update();
}

QColor OutlinedLabel::textColour() const
{
    return palette().color(foregroundRole());
}

void OutlinedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), painted(painter.device()->devicePixelRatioF()));
}

QImage OutlinedLabel::painted(qreal pixelRatio)
{
    const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
    const bool same = m_painted.size() == pixels && m_painted.devicePixelRatio() == pixelRatio
        && m_paintedText == text() && m_paintedFont == font() && m_paintedColour == textColour()
        && m_paintedOutline == m_outline;
    if (same)
        return m_painted;
    m_painted = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_painted.fill(Qt::transparent);
    paintGlyphs(m_painted, pixelRatio);
    m_painted.setDevicePixelRatio(pixelRatio);
    m_paintedText = text();
    m_paintedFont = font();
    m_paintedColour = textColour();
    m_paintedOutline = m_outline;
    return m_painted;
}

void OutlinedLabel::paintGlyphs(QImage &image, qreal pixelRatio) const
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r?\\n"));
    const QStringList lines = text().split(lineBreak);
    const QFontMetricsF metrics(font());
    const auto drawLines = [&](QPainter &painter, const QFont &font) {
        painter.scale(pixelRatio, pixelRatio);
        painter.setFont(font);
        qreal baseline = (height() - lines.size() * metrics.lineSpacing()) / 2 + metrics.ascent();
        for (const QString &line : lines) {
            painter.drawText(QPointF((width() - metrics.horizontalAdvance(line)) / 2, baseline),
                             line);
            baseline += metrics.lineSpacing();
        }
    };
    // The outline is the glyphs in its colour, without antialiasing, laid at every whole-pixel
    // offset within its width: every pixel of it opaque, so where the window is cut to what it
    // paints (no compositor) no half-transparent pixel shows darkened at its edge, and the
    // text's own soft edges blend into the outline, never into the panel. Stroking the glyphs'
    // curves with a round pen draws much the same and costs several times as much.
    QImage hardGlyphs(image.size(), QImage::Format_ARGB32_Premultiplied);
    hardGlyphs.fill(Qt::transparent);
    {
        QPainter shape(&hardGlyphs);
        shape.setPen(m_outline);
        QFont hard = font();
        hard.setStyleStrategy(QFont::NoAntialias);
        drawLines(shape, hard);
    }
    QPainter painter(&image);
    const qreal reach = kOutlineWidth * pixelRatio;
    const int whole = int(reach);
    for (int dy = -whole; dy <= whole; ++dy) {
        for (int dx = -whole; dx <= whole; ++dx) {
            if (dx * dx + dy * dy <= reach * reach)
                painter.drawImage(QPoint(dx, dy), hardGlyphs);
        }
    }
    painter.setPen(textColour());
    drawLines(painter, font());
}
