// The strip's text: its lines centred, each glyph drawn with a thin outline in the opposite
// colour, so it reads over a light panel, a dark one and the icons on it. The outline is painted,
// so it is part of the window's shape where the strip is cut to what it paints.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>

class OutlinedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The outline's colour: dark around white text, light around black.
    void setOutline(const QColor &colour);
    QColor outline() const { return m_outline; }

    // The text's colour, as the style sheet gives it.
    QColor textColour() const;

    // The outline's width outside each glyph, in pixels.
    static constexpr qreal kOutlineWidth = 1.5;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The glyphs and their outline, painted once for a text, size, font and colours and drawn
    // from here by every paint after: the window's shape and the "Авто" reading render it too.
    QImage painted(qreal pixelRatio);
    void paintGlyphs(QImage &image, qreal pixelRatio) const;

    QColor m_outline = Qt::black;
    QImage m_painted;
    QString m_paintedText;
    QFont m_paintedFont;
    QColor m_paintedColour;
    QColor m_paintedOutline;
};
