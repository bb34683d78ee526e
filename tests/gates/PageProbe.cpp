/*
 * Reads what a page's widgets show, for the gate tests. `read` sorts one widget into a Reading: a
 * value prefixed with its kind, the texts it shows, and whether it is a leaf. `walk` follows child
 * widgets down to leaves and builds a path for each, on which `snapshot` and `shownTexts` rest.
 * `visibleTexts`, `secretSightings` and `unnamedInputs` instead scan every descendant found by
 * findChildren. The button finders match object names, and `changedEntries` compares snapshots
 * taken before and after an action.
 */
#include "gates/PageProbe.h"

#include "infra/VideoDisplayPanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QHash>

#include <functional>

namespace Gate {

namespace {

// Item views are read up to this many cells: enough to see a change, bounded for hostile counts.
constexpr int kMaxCells = 20000;

// Depth first, row by row; children are followed only under column 0 of a row. The budget is
// shared across the recursion and drops once per cell read. With budget 3, a 2x2 model gives row
// 0's two cells and row 1's first cell, then stops.
void modelTexts(const QAbstractItemModel *model, const QModelIndex &parent, QStringList *out, int *budget)
{
    const int rows = model->rowCount(parent);
    const int columns = model->columnCount(parent);
    for (int r = 0; r < rows && *budget > 0; ++r) {
        for (int c = 0; c < columns && *budget > 0; ++c, --*budget)
            out->append(model->index(r, c, parent).data(Qt::DisplayRole).toString());
        const QModelIndex first = model->index(r, 0, parent);
        if (model->hasChildren(first))
            modelTexts(model, first, out, budget);
    }
}

// Reads from the view's root index, so only the part of the model the view shows; a view without a
// model gives no texts.
QStringList viewTexts(const QAbstractItemView *view)
{
    QStringList texts;
    int budget = kMaxCells;
    if (view->model())
        modelTexts(view->model(), view->rootIndex(), &texts, &budget);
    return texts;
}

// One widget as the operator reads it; `leaf` tells whether its children are its own parts.
struct Reading
{
    QString value;
    QStringList texts;
    bool leaf = false;
};

// The order of the casts matters: QScrollBar is a QAbstractSlider, so it is tested first. A scroll
// bar is still a leaf with an empty value, so walk does not descend into it and snapshot drops it.
// Any widget not matched is no leaf, and walk reads its children instead.
Reading read(const QWidget *w)
{
    Reading r;
    r.leaf = true;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        r.value = QStringLiteral("label:") + label->text();
        r.texts << label->text();
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        r.value = QStringLiteral("edit:") + edit->text();
        r.texts << edit->text();
    } else if (const auto *text = qobject_cast<const QTextEdit *>(w)) {
        r.value = QStringLiteral("text:") + text->toPlainText();
        r.texts << text->toPlainText();
    } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w)) {
        r.value = QStringLiteral("text:") + plain->toPlainText();
        r.texts << plain->toPlainText();
    } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        // For example, three items with the second current, "B", give "combo:3|1|B".
        r.value = QStringLiteral("combo:%1|%2|%3").arg(combo->count()).arg(combo->currentIndex()).arg(combo->currentText());
        for (int i = 0; i < combo->count(); ++i)
            r.texts << combo->itemText(i);
    } else if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w)) {
        r.value = QStringLiteral("spin:") + spin->text();
        r.texts << spin->text();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        // A checkable button's value holds only its checked state; its label still goes into the
        // texts.
        r.value = button->isCheckable() ? QStringLiteral("check:%1").arg(button->isChecked())
                                        : QStringLiteral("button:") + button->text();
        r.texts << button->text();
    } else if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
        r.texts = viewTexts(view);
        const QAbstractItemModel *model = view->model();
        // Counts are of the root's top-level rows and columns, while the texts also hold child
        // rows; a 2x1 list of "a" and "b" gives "view:2x1|a|b".
        r.value = QStringLiteral("view:%1x%2|").arg(model ? model->rowCount(view->rootIndex()) : 0)
                      .arg(model ? model->columnCount(view->rootIndex()) : 0)
            + r.texts.join(QLatin1Char('|'));
    } else if (qobject_cast<const QScrollBar *>(w)) {
        r.value.clear(); // scroll positions follow the layout, not the data
    } else if (const auto *slider = qobject_cast<const QAbstractSlider *>(w)) {
        r.value = QStringLiteral("slider:%1").arg(slider->value());
    } else if (const auto *progress = qobject_cast<const QProgressBar *>(w)) {
        r.value = QStringLiteral("progress:%1").arg(progress->value());
    } else {
        r.leaf = false;
    }
    return r;
}

// Only direct, non-window children are read, in child order, hidden ones included. Empty or "qt_"
// names fall back to the class name, and repeats among siblings are numbered in order of
// appearance: the second unnamed QLabel becomes "QLabel#1". A "/" is added only when descending.
void walk(const QWidget *w, const QString &path, const std::function<void(const QString &, const Reading &)> &visit)
{
    QHash<QString, int> seen;
    for (const QObject *child : w->children()) {
        const auto *cw = qobject_cast<const QWidget *>(child);
        if (!cw || cw->isWindow())
            continue;
        QString name = cw->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            name = QLatin1String(cw->metaObject()->className());
        const int n = seen[name]++;
        const QString childPath = path + name + (n ? QStringLiteral("#%1").arg(n) : QString());
        const Reading r = read(cw);
        if (r.leaf)
            visit(childPath, r);
        else
            walk(cw, childPath + QLatin1Char('/'), visit);
    }
}

} // namespace

// Entries with an empty value, such as scroll bars, are left out of the snapshot.
Snapshot snapshot(const QWidget *page)
{
    Snapshot s;
    walk(page, QString(), [&](const QString &path, const Reading &r) {
        if (!r.value.isEmpty())
            s.insert(path, r.value);
    });
    return s;
}

// Hidden widgets count too, since walk does not look at visibility.
QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    walk(root, QString(), [&](const QString &, const Reading &r) { texts += r.texts; });
    return texts;
}

namespace {

// A readable path of object names from root down to w, for failure messages.
QString pathOf(const QWidget *root, const QWidget *w)
{
    // Climbs parent widgets until root; root itself gives an empty path.
    QStringList parts;
    for (const QWidget *p = w; p && p != root; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className()) : p->objectName());
    return parts.join(QLatin1Char('/'));
}

} // namespace

// A child window that is itself visible counts even when it is not visible to root. Headers give
// only the texts of their sections that are not hidden, up to kMaxCells, and skip the tool tip and
// read steps.
QStringList visibleTexts(const QWidget *root)
{
    QStringList texts;
    if (root->isWindow() && !root->windowTitle().isEmpty())
        texts << root->windowTitle();
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (const QWidget *w : all) {
        if (!w->isVisibleTo(root) && !(w->isWindow() && w->isVisible()))
            continue;
        if (w->isWindow())
            texts << w->windowTitle();
        if (const auto *header = qobject_cast<const QHeaderView *>(w)) {
            if (const QAbstractItemModel *model = header->model()) {
                const int n = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
                for (int i = 0; i < n && i < kMaxCells; ++i)
                    if (!header->isSectionHidden(i))
                        texts << model->headerData(i, header->orientation(), Qt::DisplayRole).toString();
            }
            continue;
        }
        if (!w->toolTip().isEmpty())
            texts << w->toolTip();
        const Reading r = read(w);
        if (r.leaf)
            texts += r.texts;
    }
    return texts;
}

QStringList keysIn(const QStringList &texts)
{
    // The lookbehind keeps a key from starting inside a longer word. In "K0645_SaveFailed: x" the
    // match stops at the colon and gives "K0645_SaveFailed". Each key is listed once, in order of
    // first sight.
    static const QRegularExpression key(QStringLiteral("(?<![A-Za-z0-9])(K\\d{4}_\\w+|ugm_[A-Za-z]+\\.\\w+)"));
    QStringList found;
    for (const QString &t : texts) {
        auto it = key.globalMatch(t);
        while (it.hasNext()) {
            const QString k = it.next().captured(1);
            if (!found.contains(k))
                found << k;
        }
    }
    return found;
}

QStringList secretSightings(const QWidget *root, const QString &secret)
{
    QStringList seen;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    // Root is put first so the page's own texts are checked too.
    all.prepend(const_cast<QWidget *>(root));
    for (const QWidget *w : all) {
        QStringList texts{w->toolTip(), w->statusTip(), w->whatsThis(), w->accessibleName(), w->accessibleDescription(),
                          w->windowTitle()};
        const auto *edit = qobject_cast<const QLineEdit *>(w);
        // The text of a line edit whose echo mode is not Normal is not read, but its tips and
        // accessible texts still are.
        if (!edit || edit->echoMode() == QLineEdit::Normal)
            texts += read(w).texts;
        for (const QString &t : texts)
            if (t.contains(secret)) {
                seen << (w == root ? QStringLiteral("(the page)") : pathOf(root, w));
                break;
            }
    }
    return seen;
}

QStringList unnamedInputs(const QWidget *root)
{
    QStringList unnamed;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || !w->isEnabled())
            continue;
        // What a screen reader says: the accessible name, a buddy label's text, a button's text.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w));
        const QString spoken = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        // A combo box without a name says its current item: the value, not what it is for.
        const auto *combo = qobject_cast<const QComboBox *>(w);
        // Skips widgets without an accessible interface, and those with a spoken name. The
        // exception is a combo box without an accessible name whose spoken name is just its
        // current text: with "Auto" current and spoken "Auto", it still counts as unnamed.
        if (!iface || (!spoken.isEmpty() && !(combo && w->accessibleName().isEmpty() && spoken == combo->currentText().trimmed())))
            continue;
        const QWidget *parent = w->parentWidget();
        // The edit inside a combo box or spin box is part of it.
        if (parent && (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)))
            continue;
        // Scroll bars, the buttons of a tab bar, the table corner button and buttons with "qt_"
        // names are not inputs here.
        bool input = false;
        if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
            || qobject_cast<const QAbstractSpinBox *>(w))
            input = true;
        else if (qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w))
            input = true;
        else if (qobject_cast<const QAbstractButton *>(w))
            input = !(parent && parent->inherits("QTabBar")) && !w->inherits("QTableCornerButton")
                && !w->objectName().startsWith(QLatin1String("qt_"));
        if (input)
            unnamed << pathOf(root, w);
    }
    return unnamed;
}

QVector<QPointer<QAbstractButton>> actionButtons(QWidget *page)
{
    // Only the first button that refreshButton finds is left out; a second one named with "fresh"
    // stays in the list.
    QAbstractButton *refresh = refreshButton(page);
    QVector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
        bool inPreview = false;
        // Ancestors are checked up to the page, not including it.
        for (QWidget *w = b->parentWidget(); w && w != page; w = w->parentWidget())
            inPreview = inPreview || qobject_cast<INFRA::VideoDisplayPanel *>(w);
        if (b != refresh && !inPreview)
            buttons << b;
    }
    return buttons;
}

QAbstractButton *saveButton(QWidget *page)
{
    // "_?" makes the underscore optional, so both "btn_save" and "btnSave" match.
    static const QRegularExpression name(QStringLiteral("^(btn|button|pushbutton|ptn)_?save$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QAbstractButton *found = nullptr;
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
        // Disabled matches are ignored, so a disabled second save button does not make the choice
        // ambiguous; a second enabled one returns null at once.
        if (!name.match(b->objectName()).hasMatch() || !b->isEnabled())
            continue;
        if (found)
            return nullptr;
        found = b;
    }
    return found;
}

QAbstractButton *refreshButton(QWidget *page)
{
    // The first match in findChildren order, enabled or not.
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        if (b->objectName().contains(QLatin1String("fresh"), Qt::CaseInsensitive))
            return b;
    return nullptr;
}

bool isTextKey(const QString &text)
{
    // Only the start is checked, K, four digits, an underscore and a word character, so
    // "K0645_SaveFailed: details" is a key.
    static const QRegularExpression key(QStringLiteral("^K\\d{4}_\\w"));
    return key.match(text).hasMatch();
}

bool isSuccessKey(const QString &text)
{
    // Only the first space-separated word is searched: "K2354_Success" passes, while
    // "K0645_SaveFailed Success" does not.
    return isTextKey(text) && text.section(QLatin1Char(' '), 0, 0).contains(QLatin1String("succe"), Qt::CaseInsensitive);
}

QStringList changedEntries(const Snapshot &after, const QVector<Snapshot> &allowed)
{
    QStringList changed;
    // An entry counts only if some allowed snapshot has its path and none has its value; paths
    // that appear only in `after` are ignored. With allowed values "edit:" and "edit:x", an
    // "edit:y" is listed.
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        bool known = false;
        bool same = false;
        for (const Snapshot &s : allowed) {
            const auto a = s.constFind(it.key());
            known = known || a != s.constEnd();
            same = same || (a != s.constEnd() && *a == *it);
        }
        // mid(6) drops the six-character "label:" prefix before testing for a key.
        const bool message = it->startsWith(QLatin1String("label:")) && isTextKey(it->mid(6));
        if (known && !same && !message)
            changed << it.key() + QStringLiteral(": ") + it->left(200);
    }
    return changed;
}

} // namespace Gate
