// Libraries the program loads when it first needs them, not at start-up: each costs start-up
// time and memory that the first status does not need.
#pragma once

#include <QStringList>

class QLibrary;

// The first of `candidates` that loads (file names as QLibrary takes them); it stays loaded until
// the program ends. nullptr when none loads.
QLibrary *loadFirstLibrary(const QStringList &candidates);

// Where a library of this program's own (a plugin built beside it) may lie: beside the program,
// one folder up (the tests), and in the build tree.
QStringList programLibraryCandidates(const QString &name);
