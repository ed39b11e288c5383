#include "ui/common/list_name.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QVariant>

namespace {

constexpr const char *kWaiting = "bellsListNameWaitsForParent";

// The label that names the list: one of its siblings whose buddy it is. Qt's bridge looks for it
// among the list's siblings only.
QLabel *labelOf(QComboBox *list)
{
    if (!list->parentWidget())
        return nullptr;
    const QList<QLabel *> labels
        = list->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels) {
        if (label->buddy() == list)
            return label;
    }
    return nullptr;
}

void nameLabelOf(QComboBox *list)
{
    QLabel *label = labelOf(list);
    if (!label) {
        label = new QLabel(list->parentWidget());
        label->setObjectName(list->objectName() + QStringLiteral("_name"));
        label->setBuddy(list);
        label->hide(); // read by screen readers, never shown
    }
    if (label->isHidden())
        label->setText(list->accessibleName());
    label->setAccessibleName(list->accessibleName()); // a shown label keeps its own words
}

// A list named before it is placed in a window gets its label once it has a parent.
class LabelOnceParented : public QObject
{
public:
    explicit LabelOnceParented(QComboBox *list) : QObject(list), m_list(list) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange && m_list->parentWidget()) {
            m_list->removeEventFilter(this);
            m_list->setProperty(kWaiting, false);
            nameLabelOf(m_list);
            deleteLater();
        }
        return false;
    }

private:
    QComboBox *m_list;
};

} // namespace

void nameList(QComboBox *list, const QString &name)
{
    list->setAccessibleName(name);
    if (list->parentWidget()) {
        nameLabelOf(list);
    } else if (!list->property(kWaiting).toBool()) {
        list->setProperty(kWaiting, true);
        list->installEventFilter(new LabelOnceParented(list));
    }
}
