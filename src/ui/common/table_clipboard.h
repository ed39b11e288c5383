// A table copied to the clipboard as HTML, with its "HTML Format" header and a plain-text form,
// so a word processor pastes a table and a text editor its text.
#pragma once

#include <QString>

void copyTableToClipboard(const QString &html);
