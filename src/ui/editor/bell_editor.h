// The bell time editor, the box "Время": the grid of one weekday of the scheme in `shema`, the
// weekday pages, copying a weekday onto another, the bell times onto the clipboard, and the
// "Сохранить" button, whose click the settings window handles (it knows the list).
#pragma once

#include "ui/editor/bell_grid.h"

#include <QGroupBox>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

class BellEditor : public QGroupBox
{
    Q_OBJECT
public:
    explicit BellEditor(QWidget *parent);

    BellGrid grid;
    QLabel *Label1; // hidden: the weekday "1" .. "7" whose times the grid shows
    QLabel *sLabelFX1; // "сегодня " and the day's name
    QPushButton *Rectangle9; // "Сохранить"
    QToolButton *Image8; // "Копировать расписание за ..."
    QMenu *PopupMenu4; // the weekdays to copy from
    QToolButton *Image9; // "Копировать в буфер обмена"

    int editorWeekday() const; // Label1's "1" .. "7"
    // Turns to today's page, its name under the weekday buttons.
    void showToday(int today);

    // A box chosen: the grid recalculated, the edits marked unsaved.
    void sCombChange();
    // The grid shows weekday `den` of shema.
    void LoadDen(int den);
    // The grid's day kept in shema, then day `k` shown.
    void DenClick(int k);
    void Image8Click(); // the weekdays to copy from
    void MenuItem1Click(QAction *item); // the weekday `item` names onto the one shown
    void Image9Click(); // the bell times onto the clipboard
    // The grid's day into shema.
    void gridIntoShema(int day);

    // Which boxes the user may change (ComboEnabl), and the lesson numbers of the rows
    // (Pereschet_num_ur).
    void setEditable(bool serverMode, bool listEmpty);
    void numberRows(int nulUr);
    void clear(); // every list on its blank item

    bool isUnsaved() const { return m_unsaved; }
    void markUnsaved(bool unsaved); // "Сохранить" in bold while there are edits

Q_SIGNALS:
    void saveWanted();

private:
    bool m_unsaved = false; // the editor holds changes not yet written
};
