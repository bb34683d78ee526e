#include "shell/InputNames.h"

#include "shell/TextConversions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <functional>

namespace {

// A label that can name something: one with a word or a number, not a separator (".", "~").
QLabel *naming(QWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w);
    if (!label)
        return nullptr;
    for (const QChar c : label->text())
        if (c.isLetterOrNumber())
            return label;
    return nullptr;
}

} // namespace

// The label that names a field: its buddy, its form row's label, or the label left of it in a
// grid or a row.
QLabel *labelFor(const QWidget *page, const QWidget *field)
{
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->buddy() == field)
            return label;
    const auto contains = [](QLayoutItem *item, const QWidget *w) {
        std::function<bool(QLayoutItem *)> has = [&](QLayoutItem *it) {
            if (it->widget() == w)
                return true;
            if (QLayout *l = it->layout())
                for (int i = 0; i < l->count(); ++i)
                    if (has(l->itemAt(i)))
                        return true;
            return false;
        };
        return has(item);
    };
    for (QLayout *layout : page->findChildren<QLayout *>()) {
        if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            for (int row = 0; row < form->rowCount(); ++row) {
                QLayoutItem *fieldItem = form->itemAt(row, QFormLayout::FieldRole);
                QLayoutItem *labelItem = form->itemAt(row, QFormLayout::LabelRole);
                if (fieldItem && labelItem && contains(fieldItem, field))
                    if (auto *label = naming(labelItem->widget()))
                        return label;
            }
        } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            for (int i = 0; i < grid->count(); ++i) {
                if (!contains(grid->itemAt(i), field))
                    continue;
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                for (int c = column - 1; c >= 0; --c) {
                    QLayoutItem *left = grid->itemAtPosition(row, c);
                    if (auto *label = left ? naming(left->widget()) : nullptr)
                        return label;
                }
            }
        } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
            const int at = box->indexOf(const_cast<QWidget *>(field));
            if (at > 0 && (box->direction() == QBoxLayout::LeftToRight))
                if (auto *label = naming(box->itemAt(at - 1)->widget()))
                    return label;
        }
    }
    return nullptr;
}

QString accessibleText(const QString &labelText)
{
    QString text = labelText;
    text.remove(QLatin1Char('&'));
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)) || text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

namespace {

// An input the operator uses, as opposed to a label, a frame or a composite's own box.
bool isInput(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractButton *>(w))
        return true;
    return qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w);
}

// A name that says something: an explicit name, a button's own text.
bool hasOwnName(const QWidget *w)
{
    if (!w->accessibleName().trimmed().isEmpty())
        return true;
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    return button && !button->text().trimmed().isEmpty();
}

// An input placed in a cell of an item view is named after its column and row: "Start, row 2".
QString cellName(const QWidget *w)
{
    const QWidget *viewport = w->parentWidget();
    auto *view = viewport ? qobject_cast<const QAbstractItemView *>(viewport->parentWidget()) : nullptr;
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return QString();
    const int rows = qMin(model->rowCount(view->rootIndex()), 1000);
    const int columns = qMin(model->columnCount(view->rootIndex()), 100);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model->index(r, c, view->rootIndex());
            if (view->indexWidget(index) != w)
                continue;
            const QString header = model->headerData(c, Qt::Horizontal).toString();
            return withValues(QCoreApplication::translate("InputNames", "K9281_CellName"), {header, QString::number(r + 1)});
        }
    }
    return QString();
}

} // namespace

void nameInputs(QWidget *root)
{
    QVector<QWidget *> unnamed;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        QWidget *parent = w->parentWidget();
        // The edit of a combo or spin box is part of it; item views name their own cells.
        if (!isInput(w) || hasOwnName(w) || w->objectName().startsWith(QLatin1String("qt_"))
            || (parent && (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent))))
            continue;
        unnamed << w;
    }
    if (unnamed.isEmpty())
        return;
    QVector<QWidget *> parts;
    for (QWidget *w : unnamed) {
        if (const QLabel *label = labelFor(root, w))
            w->setAccessibleName(accessibleText(label->text()));
        else if (const QString cell = cellName(w); !cell.isEmpty())
            w->setAccessibleName(cell);
        else
            parts << w;
    }
    // What no label names may be a part of a composite that one does.
    for (QWidget *w : parts) {
        // The composite may sit in a frame of its own (a stacked page): a few levels up at most,
        // and never a group box's title for everything in the group.
        QString name;
        int depth = 0;
        for (const QWidget *box = w->parentWidget();
             name.isEmpty() && box && box != root && !qobject_cast<const QGroupBox *>(box) && depth < 2;
             box = box->parentWidget(), ++depth) {
            name = box->accessibleName();
            if (name.isEmpty())
                if (const QLabel *label = labelFor(root, box))
                    name = accessibleText(label->text());
        }
        if (name.isEmpty())
            continue;
        QWidget *box = w->parentWidget();
        QVector<QWidget *> siblings;
        for (QObject *child : box->children())
            if (auto *sibling = qobject_cast<QWidget *>(child); sibling && isInput(sibling) && !sibling->isHidden())
                siblings << sibling;
        const int at = siblings.indexOf(w);
        if (siblings.size() < 2 || at < 0)
            w->setAccessibleName(name);
        else
            w->setAccessibleName(withValues(QCoreApplication::translate("InputNames", "K9280_PartOf"),
                                            {name, QString::number(at + 1), QString::number(siblings.size())}));
    }
}
