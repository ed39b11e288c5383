// Text for the administrator on the command line, from a program that has no console of its own
// on Windows: written to the console of the command line that started it, or where its output
// is redirected, in UTF-8 there.
#pragma once

#include <QString>

void printOut(const QString &text);
void printError(const QString &text);
// The first line of standard input: UTF-8, or else in the console's own code page, as Windows'
// cmd passes Cyrillic typed at it through a pipe. Its line end is not part of it.
QString readInputLine();
