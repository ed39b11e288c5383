// Core logic that draws.
#include <QColor>
