// The HTML on the clipboard as an office program reads it: on Windows the fragment of the
// "HTML Format" payload between its StartFragment and EndFragment offsets (Qt's own reading of
// that format wants a StartHTML the payload does not give); elsewhere text/html.
#pragma once

#include <QString>

QString htmlOnClipboard();
