#include "ui/shell/outlined_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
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
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    const QStringList lines = text().split(lineBreak);
    const QFontMetricsF metrics(font());
    QPainterPath glyphs;
    qreal baseline = (height() - lines.size() * metrics.lineSpacing()) / 2 + metrics.ascent();
    for (const QString &line : lines) {
        glyphs.addText((width() - metrics.horizontalAdvance(line)) / 2, baseline, font(), line);
        baseline += metrics.lineSpacing();
    }
    // The outline without antialiasing: every pixel of it opaque, so where the window is cut to
    // what it paints (no compositor) no half-transparent pixel shows darkened at its edge, and
    // the text's own soft edges blend into the outline, never into the panel.
    QPainter painter(this);
    painter.strokePath(glyphs,
                       QPen(m_outline, 2 * kOutlineWidth, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyphs, textColour());
}
