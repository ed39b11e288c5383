// The strip's text: its lines centred, each glyph drawn with a thin outline in the opposite
// colour, so it reads over a light panel, a dark one and the icons on it. The outline is painted,
// so it is part of the window's shape where the strip is cut to what it paints.
#pragma once

#include <QColor>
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
    QColor m_outline = Qt::black;
};
