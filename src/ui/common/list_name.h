// A drop-down list's name, as every screen reader reads it.
#pragma once

#include <QString>

class QComboBox;

// Sets the list's accessible name, which Windows' UI Automation reads. Qt's AT-SPI bridge (Linux)
// reads a list's current item as its name and takes what the list is from the label that names
// it (a sibling whose buddy it is): the list's own label gets the same name, or where it has none
// a hidden label is made beside it (once the list has a parent). Called again, it renames both.
void nameList(QComboBox *list, const QString &name);
