#!/usr/bin/python3
"""How well the strip's text reads: the contrast between the text's colour and the pixels right
around its glyphs (one and two pixels out), in a screenshot.

Usage: text_contrast.py SCREENSHOT X Y WIDTH HEIGHT white|black
Prints the ratio (1 to 21) and the number of text pixels found."""
import sys

from PIL import Image


def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb[:3]
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def main():
    shot, x, y, w, h, colour = sys.argv[1], *map(int, sys.argv[2:6]), sys.argv[6]
    image = Image.open(shot).convert("RGB").crop((x, y, x + w, y + h))
    pixels = image.load()
    text = (255, 255, 255) if colour == "white" else (2, 2, 2)
    glyph = {(i, j) for i in range(w) for j in range(h) if pixels[i, j] == text}
    around = []
    for (i, j) in glyph:
        for di in range(-2, 3):
            for dj in range(-2, 3):
                n = (i + di, j + dj)
                if n not in glyph and 0 <= n[0] < w and 0 <= n[1] < h:
                    around.append(luminance(pixels[n]))
    if not glyph or not around:
        print("0 0")
        return
    around.sort()
    print(f"{contrast(luminance(text), around[len(around) // 2]):.2f} {len(glyph)}")


main()
