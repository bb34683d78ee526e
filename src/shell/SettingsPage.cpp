/*
 * Binds a settings page's widgets to one device configuration object and runs its load,
 * edit-tracking and save cycle. Each bind call wraps a widget in a BoundField subclass that can
 * show, read, vary and describe a value, and hooks the widget's change signal to updateModified.
 * initData reads a clone of the prototype from the device, copies it into the page's object, fills
 * every field and snapshots what the widgets show; any difference from that snapshot marks the
 * page modified. save collects the active fields into a copy, confirms, writes, then reads back
 * and marks each field the device stored differently from what was sent. setObjectPrototype and
 * the bind calls must come before initData.
 */
#include "shell/SettingsPage.h"

#include "infra/IPEditWidget.h"
#include "infra/LineEditByLimit.h"
#include "shell/InputNames.h"
#include "shell/TextConversions.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

#include <climits>

namespace {

// Timeout for every write; reads use m_readTimeoutMs.
constexpr int kTimeoutMs = 5000;

// A number within the range other than v (the next one up, or down at the top); none when the
// range holds one number.
QVariant otherInRange(int v, ZRRange range)
{
    // Example for the range 0..10: 3 gives 4, 10 gives 9, and -5, below the range, gives 0.
    if (range.min == range.max)
        return QVariant();
    return v < range.max ? qMax(v + 1, range.min) : v - 1;
}

// --- the widget kinds ---------------------------------------------------------------------------

class ComboField final : public BoundField
{
public:
    ComboField(QComboBox *combo, FieldAccess access) : BoundField(combo, std::move(access)), m_combo(combo) {}
    void show(const QVariant &value) override { PageForm::selectData(m_combo, value); }
    bool read(QVariant *value) const override
    {
        int v = 0;
        if (!PageForm::readData(m_combo, &v))
            return false;
        *value = v;
        return true;
    }
    QVariant another(const QVariant &current) const override
    {
        const int n = m_combo->count();
        // The search starts after the current item, or after item 0 when current is not listed. It
        // wraps round and skips items with no data or with current's data. With data 5, 7, 9 and
        // current 9, the answer is 5.
        const int at = qMax(m_combo->findData(current), 0);
        for (int step = 1; step < n; ++step) {
            const QVariant v = m_combo->itemData((at + step) % n);
            if (v.isValid() && v != current)
                return v.toInt();
        }
        return QVariant();
    }
    QString describe(const QVariant &value) const override
    {
        const int index = m_combo->findData(value);
        // A value not in the list is shown as raw text.
        return index >= 0 ? m_combo->itemText(index) : value.toString();
    }

private:
    QComboBox *m_combo;
};

class CheckField final : public BoundField
{
public:
    CheckField(QAbstractButton *box, FieldAccess access) : BoundField(box, std::move(access)), m_box(box)
    {
        // Made checkable so that setChecked and isChecked carry the value.
        box->setCheckable(true);
    }
    void show(const QVariant &value) override { m_box->setChecked(value.toBool()); }
    bool read(QVariant *value) const override
    {
        *value = m_box->isChecked();
        return true;
    }
    QVariant another(const QVariant &current) const override { return !current.toBool(); }
    QString describe(const QVariant &value) const override
    {
        return value.toBool() ? SettingsPage::tr("K9115_On") : SettingsPage::tr("K9116_Off");
    }

private:
    QAbstractButton *m_box;
};

// The rule a number field states when what it holds cannot be saved.
QString numberRule(ZRRange range)
{
    return withValues(SettingsPage::tr("K9271_NumberBetween"), {QString::number(range.min), QString::number(range.max)});
}

class NumberField final : public BoundField
{
public:
    NumberField(QLineEdit *edit, FieldAccess access, ZRRange range, QLabel *rangeLabel, bool keepOutside)
        : BoundField(edit, std::move(access)), m_edit(edit), m_rangeLabel(rangeLabel), m_keepOutside(keepOutside)
    {
        setRange(range);
    }
    void setRange(ZRRange range)
    {
        // A device that reports an empty range (minimum above maximum) allows its minimum alone.
        m_range = range.min <= range.max ? range : ZRRange{range.min, range.min};
        range = m_range;
        // The range goes first to a LineEditByLimit's own limits, else to an installed
        // QIntValidator; only when the edit has neither is a new validator created, owned by the
        // edit.
        if (auto *limited = qobject_cast<LineEditByLimit *>(m_edit))
            limited->setRange(range.min, range.max);
        else if (auto *validator = const_cast<QIntValidator *>(qobject_cast<const QIntValidator *>(m_edit->validator())))
            validator->setRange(range.min, range.max);
        else
            m_edit->setValidator(new QIntValidator(range.min, range.max, m_edit));
        if (m_rangeLabel)
            m_rangeLabel->setText(QStringLiteral("(%1~%2)").arg(range.min).arg(range.max));
    }
    void show(const QVariant &value) override
    {
        // A clamping field shows what a save would send; one that keeps the stored value shows it.
        const int v = value.toInt();
        // Example with range 1..100 and a stored 250: a clamping field shows 100, a KeepStored
        // field shows 250.
        m_edit->setText(QString::number(m_keepOutside ? v : qBound(m_range.min, v, m_range.max)));
    }
    bool read(QVariant *value) const override
    {
        bool ok = false;
        const int typed = m_edit->text().trimmed().toInt(&ok);
        // False here leaves the field out of the save, so the device keeps its value.
        if (m_keepOutside && ok && !m_range.contains(typed))
            return false; // a value outside the range is not stored
        int v = 0;
        if (!PageForm::readNumber(m_edit, &v, m_range.min, m_range.max))
            return false;
        *value = v;
        return true;
    }
    QVariant another(const QVariant &current) const override { return otherInRange(current.toInt(), m_range); }
    QString rejection() const override
    {
        bool ok = false;
        const int typed = m_edit->text().trimmed().toInt(&ok);
        // Empty means savable: text that parses as an integer inside the range.
        if (ok && m_range.contains(typed))
            return QString();
        return numberRule(m_range);
    }
    bool keepsStoredWhenRejected() const override { return m_keepOutside; }
    QStringList outsideTexts() const override
    {
        // Texts this field cannot save: empty, one above the maximum and one below the minimum.
        // They are computed in 64 bits and left out at the int limits so they cannot overflow.
        QStringList texts = {QString()};
        if (m_range.max < INT_MAX)
            texts << QString::number(qint64(m_range.max) + 1);
        if (m_range.min > INT_MIN)
            texts << QString::number(qint64(m_range.min) - 1);
        return texts;
    }

private:
    QLineEdit *m_edit;
    QLabel *m_rangeLabel;
    ZRRange m_range{0, 0};
    bool m_keepOutside;
};

// Typing and pasting into a plain line edit stop at a limit counted in UTF-8 bytes, as the
// device counts its field; QLineEdit's own maximum counts characters.
class Utf8BytesValidator final : public QValidator
{
public:
    Utf8BytesValidator(int limit, QObject *parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString &input, int &) const override
    {
        // Answers only Acceptable or Invalid. With a limit of 4, "ab" plus a three-byte euro sign
        // is 5 bytes, so the edit is refused.
        return input.toUtf8().size() <= m_limit ? Acceptable : Invalid;
    }

private:
    int m_limit;
};

class TextField final : public BoundField
{
public:
    TextField(QLineEdit *edit, FieldAccess access, int limit, bool keepWhenEmpty, bool bytes)
        : BoundField(edit, std::move(access)), m_edit(edit), m_limit(limit), m_keepWhenEmpty(keepWhenEmpty), m_bytes(bytes)
    {
        // A LineEditByLimit takes both the limit and its unit. A plain edit gets setMaxLength when
        // counting characters. When counting bytes it gets the byte validator, but only if the
        // limit is positive and it has no validator yet.
        if (auto *limited = qobject_cast<LineEditByLimit *>(edit))
            limited->setCharLength(limit, bytes ? LineEditByLimit::LengthUnit::Utf8Bytes
                                                : LineEditByLimit::LengthUnit::Characters);
        else if (!bytes)
            edit->setMaxLength(limit);
        else if (limit > 0 && !edit->validator())
            edit->setValidator(new Utf8BytesValidator(limit, edit));
    }
    void show(const QVariant &value) override { m_edit->setText(fit(value.toString())); }
    bool read(QVariant *value) const override
    {
        const QString text = m_edit->text();
        // Returning false leaves the device's stored text untouched, so an empty box under
        // keepWhenEmpty does not clear it.
        if (text.isEmpty() && m_keepWhenEmpty)
            return false;
        *value = fit(text);
        return true;
    }
    QVariant another(const QVariant &current) const override
    {
        if (m_limit <= 0)
            return QVariant();
        const QString text = current.toString();
        // The mark differs from the last character, so the result differs from current. When
        // appending it would break the limit, it replaces the last character instead: with limit
        // 4, "abcd" gives "abc2".
        const QLatin1Char mark(text.endsWith(QLatin1Char('2')) ? '3' : '2');
        const QString longer = text + mark;
        return fit(longer) == longer ? longer : text.left(text.size() - 1) + mark;
    }
    QString rejection() const override
    {
        const QString text = m_edit->text();
        // Text that fit would shorten breaks the limit; with no limit nothing is refused.
        if (m_limit <= 0 || fit(text) == text)
            return QString();
        return withValues(m_bytes ? SettingsPage::tr("K9272_TextBytes") : SettingsPage::tr("K9273_TextCharacters"),
                          {QString::number(m_limit)});
    }
    QStringList outsideTexts() const override
    {
        // One character past the limit; each 'x' is one byte, so this also breaks a byte limit.
        return m_limit > 0 ? QStringList{QString(m_limit + 1, QLatin1Char('x'))} : QStringList();
    }

private:
    // The truncation used by show, read and the checks: bytes through fitUtf8, characters through
    // left.
    QString fit(const QString &text) const { return m_bytes ? fitUtf8(text, m_limit) : text.left(m_limit); }

    QLineEdit *m_edit;
    int m_limit;
    bool m_keepWhenEmpty;
    bool m_bytes;
};

class RadioField final : public BoundField
{
public:
    RadioField(std::vector<std::pair<QAbstractButton *, int>> buttons, FieldAccess access)
        : BoundField(buttons.empty() ? nullptr : buttons.front().first->parentWidget(), std::move(access))
        , m_buttons(std::move(buttons))
    {
    }
    void show(const QVariant &value) override
    {
        for (const auto &b : m_buttons) {
            // Unchecking the checked button of an exclusive group needs the exclusivity off.
            const bool exclusive = b.first->autoExclusive();
            b.first->setAutoExclusive(false);
            b.first->setChecked(b.second == value.toInt());
            b.first->setAutoExclusive(exclusive);
        }
    }
    bool read(QVariant *value) const override
    {
        // The first checked button gives the value; with none checked, read returns false and the
        // field is not stored.
        for (const auto &b : m_buttons)
            if (b.first->isChecked())
                return *value = b.second, true;
        return false;
    }
    QVariant another(const QVariant &current) const override
    {
        // Returns the first visible, enabled button whose value differs, so hidden or disabled
        // choices are never proposed.
        for (const auto &b : m_buttons)
            if (b.second != current.toInt() && b.first->isVisible() && b.first->isEnabled())
                return b.second;
        return QVariant();
    }
    QString describe(const QVariant &value) const override
    {
        for (const auto &b : m_buttons)
            if (b.second == value.toInt())
                return b.first->text();
        return value.toString();
    }
    const std::vector<std::pair<QAbstractButton *, int>> &buttons() const { return m_buttons; }

private:
    std::vector<std::pair<QAbstractButton *, int>> m_buttons;
};

// Sliders and spin boxes: an integer within a range.
template<class W> class RangeField final : public BoundField
{
public:
    RangeField(W *w, FieldAccess access, ZRRange range) : BoundField(w, std::move(access)), m_w(w), m_range(range)
    {
        // The widget then keeps its value within the range itself, which is why read always
        // succeeds.
        w->setRange(range.min, range.max);
    }
    void show(const QVariant &value) override { m_w->setValue(value.toInt()); }
    bool read(QVariant *value) const override
    {
        *value = m_w->value();
        return true;
    }
    QVariant another(const QVariant &current) const override { return otherInRange(current.toInt(), m_range); }

private:
    W *m_w;
    ZRRange m_range;
};

// An IPv4 address field; the value is the address in network byte order.
class AddressField final : public BoundField
{
public:
    AddressField(INFRA::IPEditWidget *edit, FieldAccess access) : BoundField(edit, std::move(access)), m_edit(edit) {}
    void show(const QVariant &value) override { m_edit->setText(addressToIpv4(value.toUInt())); }
    bool read(QVariant *value) const override
    {
        uint32_t address = 0;
        if (!ipv4ToAddress(m_edit->text(), &address))
            return false;
        *value = uint(address);
        return true;
    }
    QVariant another(const QVariant &current) const override
    {
        // The same network, another host: the last octet steps within 1..254.
        QStringList octets = addressToIpv4(current.toUInt()).split(QLatin1Char('.'));
        const int last = octets.value(3).toInt();
        // The last octet steps up and 254 wraps to 1: a last octet of 10 gives 11. The other
        // octets stay.
        octets[3] = QString::number(last >= 254 ? 1 : last + 1);
        uint32_t address = 0;
        return ipv4ToAddress(octets.join(QLatin1Char('.')), &address) ? QVariant(uint(address)) : QVariant();
    }
    QString describe(const QVariant &value) const override { return addressToIpv4(value.toUInt()); }

private:
    INFRA::IPEditWidget *m_edit;
};

// A translated text with one number or value filled in where it has a place for it.
QString withValue(const QString &text, const QString &value)
{
    // Example: a text containing "%1" gets the value in its place; a text without it gets a space
    // and the value appended.
    return text.contains(QLatin1String("%1")) ? text.arg(value) : text + QLatin1Char(' ') + value;
}

} // namespace

QString fitUtf8(const QString &text, int maxBytes)
{
    return CZRString::Fixed(text, maxBytes + 1);
}

SettingsPage::SettingsPage(QWidget *parent)
    : CommonWidget(parent)
{
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::setObjectPrototype(IZRConfig *prototype, int readCode, int writeCode)
{
    // The page takes ownership of the prototype and deletes any earlier one. A zero code turns
    // reading or writing off, since readStored, save and hasUnsavedChanges test for it.
    m_object.reset(prototype);
    m_readCode = readCode;
    m_writeCode = writeCode;
}

const IZRConfig *SettingsPage::typedObject(int type) const
{
    // Debug builds assert that the object is of the type the caller casts to.
    Q_ASSERT(m_object && m_object->GetType() == type);
    return m_object.get();
}

void SettingsPage::setPageWidgets(QLabel *note, QAbstractButton *saveButton, QAbstractButton *refreshButton)
{
    m_note = note;
    m_save = saveButton;
    m_refresh = refreshButton;
    // Any of the three may be null; refresh reruns initData and save runs save.
    if (m_save)
        connect(m_save, &QAbstractButton::clicked, this, &SettingsPage::save);
    if (m_refresh)
        connect(m_refresh, &QAbstractButton::clicked, this, &SettingsPage::initData);
    placeButtonRow(m_note, m_refresh, m_save);
}

// --- declaring ----------------------------------------------------------------------------------

BoundField *SettingsPage::addField(std::unique_ptr<BoundField> field)
{
    // The page owns the field; the raw pointer returned lives as long as the page.
    BoundField *f = field.get();
    m_fields.push_back(std::move(field));
    QWidget *w = f->widget();
    const auto changed = [this] { updateModified(); };
    // The change signal is chosen by widget class and the first match wins; a widget of none of
    // these classes gets no connection here.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, changed);
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        connect(edit, &QLineEdit::textChanged, this, changed);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        connect(button, &QAbstractButton::toggled, this, changed);
    else if (auto *slider = qobject_cast<QAbstractSlider *>(w))
        connect(slider, &QAbstractSlider::valueChanged, this, changed);
    else if (auto *spin = qobject_cast<QSpinBox *>(w))
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, changed);
    else if (auto *address = qobject_cast<INFRA::IPEditWidget *>(w))
        connect(address, &INFRA::IPEditWidget::textchanged, this, changed);
    // A radio field's widget is the buttons' parent, which has no change signal of its own, so
    // each button is connected instead.
    if (auto *radio = dynamic_cast<RadioField *>(f))
        for (const auto &b : radio->buttons())
            connect(b.first, &QAbstractButton::toggled, this, changed);
    return f;
}

BoundField *SettingsPage::bindCombo(QComboBox *combo, FieldAccess access)
{
    return addField(std::make_unique<ComboField>(combo, std::move(access)));
}

BoundField *SettingsPage::bindCheck(QAbstractButton *box, FieldAccess access)
{
    return addField(std::make_unique<CheckField>(box, std::move(access)));
}

BoundField *SettingsPage::bindNumber(QLineEdit *edit, FieldAccess access, ZRRange range, QLabel *rangeLabel,
                                     OutOfRange outside)
{
    return addField(std::make_unique<NumberField>(edit, std::move(access), range, rangeLabel,
                                                  outside == OutOfRange::KeepStored));
}

void SettingsPage::setNumberRange(BoundField *field, ZRRange range)
{
    // A field of any other kind is left unchanged.
    if (auto *number = dynamic_cast<NumberField *>(field))
        number->setRange(range);
}

BoundField *SettingsPage::bindText(QLineEdit *edit, FieldAccess access, int limit, bool keepWhenEmpty, TextLimit unit)
{
    return addField(std::make_unique<TextField>(edit, std::move(access), limit, keepWhenEmpty, unit == TextLimit::Utf8Bytes));
}

BoundField *SettingsPage::bindRadio(std::vector<std::pair<QAbstractButton *, int>> buttons, FieldAccess access)
{
    return addField(std::make_unique<RadioField>(std::move(buttons), std::move(access)));
}

BoundField *SettingsPage::bindSlider(QAbstractSlider *slider, FieldAccess access, ZRRange range)
{
    return addField(std::make_unique<RangeField<QAbstractSlider>>(slider, std::move(access), range));
}

BoundField *SettingsPage::bindSpin(QSpinBox *spin, FieldAccess access, ZRRange range)
{
    return addField(std::make_unique<RangeField<QSpinBox>>(spin, std::move(access), range));
}

void SettingsPage::setObjectArgs(ObjectArg read, ObjectArg write)
{
    m_readArg = read;
    m_writeArg = write;
}

BoundField *SettingsPage::bindAddress(INFRA::IPEditWidget *edit, FieldAccess access)
{
    return addField(std::make_unique<AddressField>(edit, std::move(access)));
}

BoundField *SettingsPage::fieldOf(const QWidget *widget) const
{
    // Returns the first field bound to the widget, or null. A radio field answers only for the
    // buttons' parent.
    for (const auto &f : m_fields)
        if (f->widget() == widget)
            return f.get();
    return nullptr;
}

QVector<BoundField *> SettingsPage::activeFields() const
{
    QVector<BoundField *> active;
    for (const auto &f : m_fields) {
        const QWidget *w = f->widget();
        // Only fields visible within the page and enabled take part in collect and in save's
        // read-back comparison.
        if (w && w->isVisibleTo(this) && w->isEnabled())
            active << f.get();
    }
    return active;
}

void SettingsPage::nameFields()
{
    for (const auto &f : m_fields) {
        QWidget *w = f->widget();
        // Fields with no widget are skipped too.
        if (!w || qobject_cast<QAbstractButton *>(w))
            continue; // a check box names itself
        // The label's text becomes the accessible name, which fieldName prefers when naming the
        // field in notes.
        if (const QLabel *label = labelFor(this, w))
            w->setAccessibleName(accessibleText(label->text()));
    }
}

void SettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        nameFields();
    CommonWidget::changeEvent(event);
}

// --- load ---------------------------------------------------------------------------------------

std::unique_ptr<IZRConfig> SettingsPage::readStored() const
{
    // Null when nothing is configured or the read fails; the page's own object is never touched
    // here.
    if (!m_object || !m_readCode)
        return nullptr;
    std::unique_ptr<IZRConfig> fresh(m_object->clone());
    // The prepareRead and readFromDevice hooks are non-const, hence the cast.
    auto *self = const_cast<SettingsPage *>(this);
    self->prepareRead(*fresh);
    if (self->readFromDevice(*fresh) != ZR_OK)
        return nullptr;
    return fresh;
}

int SettingsPage::readFromDevice(IZRConfig &fresh)
{
    // ObjectArg says whether the device call takes the object as its input or its output buffer;
    // the other buffer is null.
    const bool intoInput = m_readArg == ObjectArg::Input;
    return ZRDeviceIoControl(deviceHandle(), m_readCode, intoInput ? &fresh : nullptr, intoInput ? nullptr : &fresh,
                             m_readTimeoutMs);
}

int SettingsPage::writeToDevice(IZRConfig &sent)
{
    const bool fromOutput = m_writeArg == ObjectArg::Output;
    return ZRDeviceIoControl(deviceHandle(), m_writeCode, fromOutput ? nullptr : &sent, fromOutput ? &sent : nullptr,
                             kTimeoutMs);
}

void SettingsPage::initData()
{
    // With no handle or no object nothing happens: the form and the flags stay as they were.
    if (!deviceHandle() || !m_object)
        return;
    // Labels only change with the language (changeEvent names the fields again then).
    if (!m_fieldsNamed) {
        nameFields();
        m_fieldsNamed = true;
    }
    std::unique_ptr<IZRConfig> fresh;
    // A false loadExtra counts as a failed load, and the device is not read.
    if (loadExtra())
        fresh = readStored();
    if (!fresh) {
        // The form stays as it was; there is nothing to save until a load succeeds.
        m_loaded = false;
        setEditing(false);
        holdActions(m_refresh);
        showNote(m_note, tr("K9111_LoadFailed"));
        return;
    }
    m_object->assignFrom(*fresh);
    m_loaded = true;
    releaseActions();
    clearMarks();
    // Only the load-failure note is cleared; any other note stays.
    if (m_note && m_note->text() == tr("K9111_LoadFailed"))
        showNote(m_note, QString());
    // Editing first: a page's own rules in afterFill may then disable single widgets.
    setEditing(editable(*m_object));
    fill(*m_object);
}

void SettingsPage::fill(const IZRConfig &cfg)
{
    beforeFill(cfg);
    for (const auto &f : m_fields) {
        // Blocking signals keeps updateModified from running for each widget as the values go in;
        // rememberShown then takes the new snapshot.
        const QSignalBlocker block(f->widget());
        f->show(f->valueIn(cfg));
    }
    afterFill(cfg);
    rememberShown();
}

void SettingsPage::rememberShown()
{
    // One entry per field, in field order, which isModified compares index by index.
    m_shownAtLoad.clear();
    for (const auto &f : m_fields)
        m_shownAtLoad << f->shown();
    // The modified display and signal change only if the page was marked modified.
    if (m_lastModified) {
        m_lastModified = false;
        showModified(false);
        emit modifiedChanged(false);
    }
}

void SettingsPage::updateModified()
{
    const bool modified = hasUnsavedChanges();
    // Emits only on a change of state, not on every edit.
    if (modified != m_lastModified) {
        m_lastModified = modified;
        showModified(modified);
        emit modifiedChanged(modified);
    }
}

void SettingsPage::showModified(bool modified)
{
    // The save button tells that something waits to be saved: bold, and in words for a
    // screen reader.
    if (!m_save)
        return;
    QFont font = m_save->font();
    font.setBold(modified);
    m_save->setFont(font);
    m_save->setAccessibleDescription(modified ? tr("K9114_UnsavedChanges") : QString());
}

bool SettingsPage::isModified() const
{
    // Fields added since the last fill make the sizes differ, and the page then reports no change
    // until the next fill.
    if (!m_loaded || m_shownAtLoad.size() != int(m_fields.size()))
        return false;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i]->shown() != m_shownAtLoad[int(i)])
            return true;
    return false;
}

void SettingsPage::setEditing(bool enabled)
{
    for (const auto &f : m_fields) {
        // Radio buttons each: their parent may hold more than the field (the page's buttons).
        if (auto *radio = dynamic_cast<RadioField *>(f.get())) {
            for (const auto &b : radio->buttons())
                b.first->setEnabled(enabled);
            continue;
        }
        if (QWidget *w = f->widget())
            w->setEnabled(enabled);
    }
    if (m_save)
        m_save->setEnabled(enabled);
}

// --- save ---------------------------------------------------------------------------------------

QString SettingsPage::fieldName(const BoundField *field) const
{
    return fieldName(field->widget());
}

QString SettingsPage::fieldName(const QWidget *w)
{
    if (!w)
        return QString();
    // Order of preference: the accessible name, a button's own text, a label in the same window,
    // then the object name.
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return accessibleText(button->text());
    if (const QLabel *label = labelFor(w->window(), w))
        return accessibleText(label->text());
    return w->objectName();
}

bool SettingsPage::hasUnsavedChanges() const
{
    // A page that is not loaded, has no write code, or has its save button disabled never reports
    // unsaved changes.
    if (!m_loaded || !m_writeCode || (m_save && !m_save->isEnabled()))
        return false;
    return isModified() || hasPendingEdits();
}

// For a page's own number edits. Example: with range 1..10 and "12" typed, this returns false,
// focuses the edit and writes a refusal naming the field and the rule.
bool SettingsPage::takeNumber(QLineEdit *edit, ZRRange range, int *value, QString *refusal)
{
    bool ok = false;
    const int typed = edit->text().trimmed().toInt(&ok);
    if (ok && range.contains(typed)) {
        *value = typed;
        return true;
    }
    edit->setFocus();
    *refusal = withValues(tr("K9270_FieldRefused"), {fieldName(edit), numberRule(range)});
    return false;
}

bool SettingsPage::collect(IZRConfig &cfg)
{
    // What cannot be saved as it stands stops the whole save, named with the rule it breaks:
    // nothing is cut or brought into range behind the operator's back.
    QStringList refused;
    // Filled afresh on each save; save appends these names to its success note.
    m_notStored.clear();
    for (BoundField *f : activeFields()) {
        // First pass: nothing goes into cfg until every active field passes. A KeepStored number
        // outside its range is only noted. Every other rejected field is refused, and focus goes
        // to the first one.
        const QString rule = f->rejection();
        if (rule.isEmpty())
            continue;
        if (f->keepsStoredWhenRejected()) {
            m_notStored << fieldName(f);
            continue;
        }
        if (refused.isEmpty() && f->widget())
            f->widget()->setFocus();
        refused << withValues(tr("K9270_FieldRefused"), {fieldName(f), rule});
    }
    if (!refused.isEmpty()) {
        showNote(m_note, refused.join(QLatin1Char(' ')));
        return false;
    }
    // Second pass: a field whose read fails keeps cfg's value from the clone, except an address
    // field, whose unreadable text stops the save.
    for (BoundField *f : activeFields()) {
        if (f->keepsStoredWhenRejected() && !f->rejection().isEmpty())
            continue; // the device keeps its value
        QVariant v;
        if (f->read(&v)) {
            f->storeIn(cfg, v);
        } else if (auto *address = qobject_cast<INFRA::IPEditWidget *>(f->widget())) {
            showNote(m_note, tr("K6424_IPAddressIllegal"));
            address->setFocus();
            return false;
        }
    }
    // The page's own hook runs last and can still stop the save.
    return collectExtra(cfg);
}

bool SettingsPage::save()
{
    if (!deviceHandle() || !m_loaded || !m_writeCode) {
        showNote(m_note, saveFailedText());
        return false;
    }
    // Work on a copy: a "No", a refused write or a failed one leaves the page's object as loaded.
    std::unique_ptr<IZRConfig> edited(m_object->clone());
    // Taken before collect and the later fill, so the read-back compares the fields the operator
    // could set at save time, even if fill then hides or disables some.
    const QVector<BoundField *> sentFields = activeFields();
    if (!collect(*edited))
        return false;
    bool restarts = false;
    // confirmSave compares the loaded and edited objects and reports whether the device will
    // restart.
    if (!confirmSave(*m_object, *edited, &restarts))
        return false;
    // The write gets its own copy: when passed as the output buffer, the device call may rewrite
    // it, while edited keeps what was collected for the comparison.
    std::unique_ptr<IZRConfig> sent(edited->clone());
    const int result = writeToDevice(*sent);
    if (result != ZR_OK) {
        writeFailed(result);
        showNote(m_note, failureText(result));
        return false;
    }
    // The main write succeeded, so the object takes the edited values even if writeExtra then
    // fails.
    m_object->assignFrom(*edited);
    const int extra = writeExtra(*edited);
    if (extra != ZR_OK) {
        showNote(m_note, failureText(extra));
        return false;
    }
    const QString succeeded = m_notStored.isEmpty()
        ? saveSucceededText()
        : saveSucceededText() + QLatin1Char(' ') + withValues(tr("K9274_NotStored"), {m_notStored.join(QStringLiteral(", "))});
    showNote(m_note, succeeded);
    if (restarts) {
        rememberShown();
        emit noteReboot();
        return true; // the device restarts: nothing to read back until it is up again
    }

    // What the device kept: a field stored otherwise than sent is marked beside its widget.
    std::unique_ptr<IZRConfig> stored = readStored();
    clearMarks();
    if (!stored) {
        rememberShown();
        return true; // the write succeeded; the next load shows what the device holds
    }
    // Only what the operator could set counts: a field that was disabled or hidden (addresses
    // under DHCP) holds what the device decides.
    QVector<QPair<BoundField *, QVariant>> adjusted;
    // Example: the operator sent 30 for a field and the device reports 25 on read-back; the field
    // is marked with 25 and the note counts one adjustment.
    for (BoundField *f : sentFields) {
        const QVariant device = f->valueIn(*stored);
        if (device != f->valueIn(*edited))
            adjusted.append({f, device});
    }
    // The form then shows what the device holds, with a fresh snapshot so that nothing counts as
    // modified; the marks go on after fill.
    m_object->assignFrom(*stored);
    setEditing(editable(*m_object));
    fill(*m_object);
    for (const auto &a : adjusted)
        markAdjusted(a.first, a.second);
    if (!adjusted.isEmpty())
        showNote(m_note, succeeded + QLatin1Char(' ')
                             + withValue(tr("K9112_DeviceAdjusted"), QString::number(adjusted.size())));
    return true;
}

void SettingsPage::clearMarks()
{
    // Undoes markAdjusted: clears tool tips and descriptions and deletes the marker labels.
    for (BoundField *f : qAsConst(m_adjusted))
        if (QWidget *w = f->widget()) {
            w->setToolTip(QString());
            w->setAccessibleDescription(QString());
        }
    m_adjusted.clear();
    qDeleteAll(m_markers);
    m_markers.clear();
}

void SettingsPage::markAdjusted(BoundField *field, const QVariant &deviceValue)
{
    QWidget *w = field->widget();
    if (!w)
        return;
    m_adjusted << field;
    // A secret (a password field) is marked without its value: a tool tip or a screen reader
    // would give it away.
    const auto *edit = qobject_cast<const QLineEdit *>(w);
    const bool secret = edit && edit->echoMode() != QLineEdit::Normal;
    const QString text = secret ? tr("K9118_DeviceStoredSecret")
                                : withValue(tr("K9113_DeviceStoredValue"), field->describe(deviceValue));
    w->setToolTip(text);
    w->setAccessibleDescription(text);
    // A small sign right of the widget, in its parent, outside any layout.
    auto *marker = new QLabel(QStringLiteral("\u26A0"), w->parentWidget());
    marker->setObjectName(QStringLiteral("deviceAdjusted_") + w->objectName());
    marker->setToolTip(text);
    marker->setAccessibleName(text);
    marker->setStyleSheet(QStringLiteral("color: #c07000;"));
    marker->adjustSize();
    const QRect g = w->geometry();
    // Placed 2 pixels right of the widget and centered vertically on it, from the widget's
    // geometry at this moment.
    marker->move(g.right() + 2, g.top() + (g.height() - marker->height()) / 2);
    marker->show();
    m_markers << marker;
}

QVector<BoundField *> SettingsPage::adjustedFields() const
{
    // Returns a copy; clearMarks empties the list on each load and on each save's read-back.
    return m_adjusted;
}
