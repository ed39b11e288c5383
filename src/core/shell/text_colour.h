// The strip's text colour: white, black, or ("Авто") whichever reads better over what lies under
// the strip.
#pragma once

#include <QString>

enum class TextColour { White, Black, Auto };

// As stored: "1" white, "2" "Авто", anything else black (what older files hold stays theirs).
TextColour textColourFromStored(const QString &stored);
QString storedTextColour(TextColour colour);

// A colour's relative luminance, 0 (black) to 1 (white), from its 8-bit sRGB channels.
double relativeLuminance(int red, int green, int blue);
// How far apart two luminances read, 1 (the same) to 21 (black on white).
double contrastRatio(double luminance1, double luminance2);

// Whether white text reads better than black over a background of this luminance.
bool whiteReadsBetterOver(double backgroundLuminance);
