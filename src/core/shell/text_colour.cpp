/*
 * Maps the stored text colour to and from its enum and supplies the sRGB relative luminance and
 * contrast ratio arithmetic (the WCAG formulas) that the Auto choice compares.
 */
#include "core/shell/text_colour.h"

#include <algorithm>
#include <cmath>

TextColour textColourFromStored(const QString &stored)
{
    if (stored == QLatin1String("1"))
        return TextColour::White;
    if (stored == QLatin1String("2"))
        return TextColour::Auto;
    return TextColour::Black;
}

QString storedTextColour(TextColour colour)
{
    switch (colour) {
    case TextColour::White:
        return QStringLiteral("1");
    case TextColour::Auto:
        return QStringLiteral("2");
    case TextColour::Black:
        break;
    }
    return QStringLiteral("0");
}

namespace {

double linearChannel(int value)
{
    const double c = std::clamp(value, 0, 255) / 255.0;
    // Undoes the sRGB transfer curve: the smallest values are linear and the rest follow the 2.4
    // power. Channels outside 0 to 255 are clamped first.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(int red, int green, int blue)
{
    return 0.2126 * linearChannel(red) + 0.7152 * linearChannel(green)
        + 0.0722 * linearChannel(blue);
}

double contrastRatio(double luminance1, double luminance2)
{
    const double lighter = std::max(luminance1, luminance2);
    const double darker = std::min(luminance1, luminance2);
    return (lighter + 0.05) / (darker + 0.05);
}

bool whiteReadsBetterOver(double backgroundLuminance)
{
    // A tie goes to white. The two ratios meet near luminance 0.179, where (1.05)/(L + 0.05)
    // equals (L + 0.05)/0.05, so lighter backgrounds get black.
    return contrastRatio(1.0, backgroundLuminance) >= contrastRatio(0.0, backgroundLuminance);
}
