// The settings window's scheme list: the list every part consults, its context menu ("↑ выше",
// "↓ ниже", "Удалить"), which only local mode offers, and the field and button that add a
// scheme. It tells what the user asked for; the window, which knows the files, the editor and the
// running day, does it.
#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;
class QWidget;

class SchemeListEditor : public QObject
{
    Q_OBJECT
public:
    // The controls made inside `box`, which lays them out.
    explicit SchemeListEditor(QWidget *box);

    QLabel *caption; // "Схемы звонков"
    QListWidget *sListView2;
    QMenu *PopupMenu3; // the list's context menu, attached in local mode only
    QAction *MenuItem8, *MenuItem9, *E1; // "↑ выше", "↓ ниже", "Удалить"
    QLineEdit *sEdit6; // name of a new scheme
    QToolButton *Image4; // "Добавить"

    QStringList names() const; // in order
    // The menu's entries that make sense for the current row.
    void followCurrentScheme();
    // Highlighted without loading it into the editor.
    void selectScheme(const QString &name);
    // Adding, moving and deleting offered (local mode) or not.
    void offerEditing(bool offered);

Q_SIGNALS:
    void currentChanged(); // however the current scheme changed: mouse, keys, a right click
    void addWanted(); // "Добавить" or Enter in the name field
    void deleteWanted();
    void moveWanted(QAction *item); // MenuItem8 (tag -1) or MenuItem9 (tag 1)
};
