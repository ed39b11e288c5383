/*
 * Builds the scheme list, its context menu and the add field inside the given box, and turns the
 * user's requests into signals without acting on them. followCurrentScheme enables the menu
 * entries that fit the current row, and selectScheme moves the highlight without emitting
 * currentChanged.
 */
#include "ui/settings/scheme_list_editor.h"

#include "ui/common/named_control.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

SchemeListEditor::SchemeListEditor(QWidget *box) : QObject(box)
{
    caption = new QLabel(QStringLiteral("Схемы звонков"), box);
    sListView2 = named(new QListWidget(box), "sListView2");
    sListView2->setAccessibleName(caption->text());
    sListView2->setFixedWidth(200);
    connect(sListView2, &QListWidget::currentItemChanged, this, &SchemeListEditor::currentChanged);
    PopupMenu3 = named(new QMenu(sListView2), "PopupMenu3");
    MenuItem8 = named(PopupMenu3->addAction(QStringLiteral("↑ выше")), "MenuItem8");
    // MenuItem8 carries tag -1 and MenuItem9 tag 1; moveWanted passes the action itself, so its
    // tag goes with it.
    MenuItem8->setProperty("tag", -1);
    MenuItem9 = named(PopupMenu3->addAction(QStringLiteral("↓ ниже")), "MenuItem9");
    MenuItem9->setProperty("tag", 1);
    E1 = named(PopupMenu3->addAction(QStringLiteral("Удалить")), "E1");
    connect(sListView2, &QListWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The click point is in viewport coordinates and is mapped to the screen for the popup.
        PopupMenu3->popup(sListView2->viewport()->mapToGlobal(at));
    });
    sEdit6 = named(new QLineEdit(box), "sEdit6");
    sEdit6->setAccessibleName(QStringLiteral("Название новой схемы"));
    sEdit6->setPlaceholderText(QStringLiteral("Новая схема"));
    Image4 = named(new QToolButton(box), "Image4");
    Image4->setText(QStringLiteral("Добавить"));

    connect(Image4, &QToolButton::clicked, this, &SchemeListEditor::addWanted);
    connect(sEdit6, &QLineEdit::returnPressed, this, &SchemeListEditor::addWanted);
    connect(E1, &QAction::triggered, this, &SchemeListEditor::deleteWanted);
    connect(MenuItem8, &QAction::triggered, this, [this] { Q_EMIT moveWanted(MenuItem8); });
    connect(MenuItem9, &QAction::triggered, this, [this] { Q_EMIT moveWanted(MenuItem9); });
}

QStringList SchemeListEditor::names() const
{
    QStringList names;
    for (int i = 0; i < sListView2->count(); ++i)
        names << sListView2->item(i)->text();
    return names;
}

void SchemeListEditor::followCurrentScheme()
{
    const int row = sListView2->currentRow();
    // With three schemes, row 0 cannot go up and row 2 cannot go down; no current row (-1)
    // disables all three entries.
    MenuItem8->setEnabled(row > 0);
    MenuItem9->setEnabled(row >= 0 && row < sListView2->count() - 1);
    E1->setEnabled(row >= 0);
}

void SchemeListEditor::selectScheme(const QString &name)
{
    const auto found = sListView2->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Blocked so that currentItemChanged, and with it currentChanged, stays silent; no match gives
    // a null item and clears the current row, and the menu is refreshed by hand because the signal
    // did not run.
    const QSignalBlocker quiet(sListView2);
    sListView2->setCurrentItem(found.value(0));
    followCurrentScheme();
}

void SchemeListEditor::offerEditing(bool offered)
{
    sEdit6->setEnabled(offered);
    Image4->setEnabled(offered);
    // Without the custom policy a right click shows no menu at all.
    sListView2->setContextMenuPolicy(offered ? Qt::CustomContextMenu : Qt::NoContextMenu);
}
