#pragma once

#include "shell/CommonWidget.h"
#include "shell/FieldBinding.h"

#include <QStringList>
#include <QVector>

#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
namespace INFRA {
class IPEditWidget;
}

// A page that edits one device object through declared fields. Each field is bound once
// (widget, getter, setter, range or length); the binding fills the widget, reads it back, sets
// the validator and range text, names the widget for screen readers and tells whether the
// operator changed it. The page names its note line and its buttons; the kit then runs:
//   load: read (and the page's further reads), then fill; a failed read leaves the form as it
//         was, disables saving and says so in the note line;
//   save: copy, collect, confirm (where the page asks), write, report, then read back and mark
//         every field the device stored differently, or note the device's restart.
// What a page does not declare (lists, schedules, dependent visibility) it does in the hooks.
class SettingsPage : public CommonWidget
{
    Q_OBJECT
public:
    ~SettingsPage() override;

    void initData() final;

    // --- what the kit knows of the page (the gates and tests read it) -----------------------
    const std::vector<std::unique_ptr<BoundField>> &boundFields() const { return m_fields; }
    // The fields the operator can change now: visible on the page and enabled.
    QVector<BoundField *> activeFields() const;
    int readCode() const { return m_readCode; }
    int writeCode() const { return m_writeCode; }
    // The object as last loaded or saved; null before the first good load.
    const IZRConfig *object() const { return m_loaded ? m_object.get() : nullptr; }
    // Reads the page's object from the device as the page's load would, touching nothing of the
    // page; null when the read fails.
    std::unique_ptr<IZRConfig> readStored() const;
    // Some field shows another value than the last load or save left in it (edits kept
    // outside the fields are counted by hasUnsavedChanges()).
    bool isModified() const;
    // The fields the last save found stored differently from what was sent.
    QVector<BoundField *> adjustedFields() const;
    // The field bound to a widget, or null.
    BoundField *fieldOf(const QWidget *widget) const;
    QLabel *noteLabel() const { return m_note; }
    // How the note names a field: its screen-reader name (its label's text), else its widget's.
    QString fieldName(const BoundField *field) const;
    static QString fieldName(const QWidget *widget);
    // A number kept outside the bound fields (a page's extra, a dialog's), read as the kit reads
    // its own: false, with *refusal naming the field and its range, when the text is not a whole
    // number within the range (nothing is brought into range behind the operator's back).
    static bool takeNumber(QLineEdit *edit, ZRRange range, int *value, QString *refusal);

    // Only a page that can save now has changes to ask about: a read-only login, a failed
    // load or a page whose Save is off never offers to save.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override { return save(); }

public slots:
    // Runs the whole save; the page's save button is connected to it. True when the device
    // took the settings.
    bool save();

signals:
    void modifiedChanged(bool modified);

protected:
    explicit SettingsPage(QWidget *parent = nullptr);

    // The object the page edits and its read and write commands (write 0: read only).
    template<class C> void setObject(int readCode, int writeCode, const C &prototype = C())
    {
        setObjectPrototype(prototype.clone(), readCode, writeCode);
    }
    template<class C> const C &loaded() const { return *static_cast<const C *>(typedObject(C::Type)); }
    template<class C> C &loaded() { return *static_cast<C *>(const_cast<IZRConfig *>(typedObject(C::Type))); }

    // Where the object goes in the device calls: most commands take it as the output of a read
    // and the input of a write; some take it the other way round.
    enum class ObjectArg { Input, Output };
    void setObjectArgs(ObjectArg read, ObjectArg write);
    // A read that takes long on the device (a scan) gets a longer time-out than 5 s.
    void setReadTimeout(int ms) { m_readTimeoutMs = ms; }

    // The page's note line and buttons. The kit puts them into one row under the fields: the
    // note on the left, then Refresh and Save on the right, the same on every page.
    void setPageWidgets(QLabel *note, QAbstractButton *saveButton, QAbstractButton *refreshButton);

    // --- declaring fields ----------------------------------------------------------------------
    // A combo whose items carry the device values as item data.
    template<class C, typename G, typename S> BoundField *bind(QComboBox *combo, G (C::*get)() const, void (C::*set)(S))
    {
        return bindCombo(combo, fieldAccess(get, set));
    }
    // A check box (or any checkable button).
    template<class C, typename G, typename S>
    BoundField *bind(QAbstractButton *box, G (C::*get)() const, void (C::*set)(S))
    {
        return bindCheck(box, fieldAccess(get, set));
    }
    // A number typed into a line edit, within `range`; `rangeLabel` shows "(min~max)".
    template<class C, typename G, typename S>
    BoundField *bindNumber(QLineEdit *edit, G (C::*get)() const, void (C::*set)(S), ZRRange range,
                           QLabel *rangeLabel = nullptr)
    {
        return bindNumber(edit, fieldAccess(get, set), range, rangeLabel);
    }
    // A text of at most `limit` UTF-8 bytes (a device's fixed field) or characters. An emptied
    // edit keeps the stored text when `keepWhenEmpty`.
    enum class TextLimit { Utf8Bytes, Characters };
    template<class C, typename G, typename S>
    BoundField *bindText(QLineEdit *edit, G (C::*get)() const, void (C::*set)(S), int limit,
                         bool keepWhenEmpty = false, TextLimit unit = TextLimit::Utf8Bytes)
    {
        return bindText(edit, fieldAccess(get, set), limit, keepWhenEmpty, unit);
    }
    // Radio buttons, each with the device value it stands for.
    template<class C, typename G, typename S>
    BoundField *bindRadio(std::vector<std::pair<QAbstractButton *, int>> buttons, G (C::*get)() const,
                          void (C::*set)(S))
    {
        return bindRadio(std::move(buttons), fieldAccess(get, set));
    }
    template<class C, typename G, typename S>
    BoundField *bindSlider(QAbstractSlider *slider, G (C::*get)() const, void (C::*set)(S), ZRRange range)
    {
        return bindSlider(slider, fieldAccess(get, set), range);
    }
    template<class C, typename G, typename S>
    BoundField *bindSpin(QSpinBox *spin, G (C::*get)() const, void (C::*set)(S), ZRRange range)
    {
        return bindSpin(spin, fieldAccess(get, set), range);
    }

    // An IPv4 address held in network byte order (as the SDK keeps it). An incomplete address
    // stops the save with "The IP address is invalid." and the focus on it.
    template<class C, typename G, typename S>
    BoundField *bindAddress(INFRA::IPEditWidget *edit, G (C::*get)() const, void (C::*set)(S))
    {
        return bindAddress(edit, fieldAccess(get, set));
    }

    BoundField *bindCombo(QComboBox *combo, FieldAccess access);
    BoundField *bindCheck(QAbstractButton *box, FieldAccess access);
    // What a number outside the range (or no number) does at Save: stops the save, naming the
    // field and its range (the default); or, for a value the device simply does not store, the
    // rest is saved, the stored value stays and the note says so.
    enum class OutOfRange { Refuse, KeepStored };
    BoundField *bindNumber(QLineEdit *edit, FieldAccess access, ZRRange range, QLabel *rangeLabel,
                           OutOfRange outside = OutOfRange::Refuse);
    // A number field whose range the device decides (known after the load); its range label
    // follows.
    void setNumberRange(BoundField *field, ZRRange range);
    BoundField *bindText(QLineEdit *edit, FieldAccess access, int limit, bool keepWhenEmpty,
                         TextLimit unit = TextLimit::Utf8Bytes);
    BoundField *bindRadio(std::vector<std::pair<QAbstractButton *, int>> buttons, FieldAccess access);
    BoundField *bindSlider(QAbstractSlider *slider, FieldAccess access, ZRRange range);
    BoundField *bindSpin(QSpinBox *spin, FieldAccess access, ZRRange range);
    BoundField *bindAddress(INFRA::IPEditWidget *edit, FieldAccess access);
    BoundField *addField(std::unique_ptr<BoundField> field);

    // --- hooks ---------------------------------------------------------------------------------
    // Addresses the object before a read (a channel, an index).
    virtual void prepareRead(IZRConfig &) {}
    // Further reads the page needs before it can fill (device facts, a second object); false
    // makes the load fail as a failed read does.
    virtual bool loadExtra() { return true; }
    // The device calls that read and write the object: the page's commands unless the object
    // travels by other commands on some devices (inside a larger record); ZR_OK or the error.
    virtual int readFromDevice(IZRConfig &fresh);
    virtual int writeToDevice(IZRConfig &sent);
    // Before the bound fields are filled: items and visibility that depend on the object.
    virtual void beforeFill(const IZRConfig &) {}
    // After the bound fields are filled: what the page shows by hand.
    virtual void afterFill(const IZRConfig &) {}
    // Puts what the page edits by hand into the copy to be written; false stops the save (the
    // page has told the operator why).
    virtual bool collectExtra(IZRConfig &) { return true; }
    // Asks the operator what must be asked before the write; false stops the save and changes
    // nothing. *restarts: the write makes the device restart (no reload, the restart notice).
    virtual bool confirmSave(const IZRConfig & /*loaded*/, const IZRConfig & /*edited*/, bool * /*restarts*/)
    {
        return true;
    }
    // Writes what the page keeps outside its object, once the object was written: ZR_OK or the
    // device's error (the save then reports failureText of it).
    virtual int writeExtra(const IZRConfig &) { return 0; }
    // The device did not take the object (its error code); the page's object stays as loaded.
    virtual void writeFailed(int) {}
    // What a failed write shows: "K0645_SaveFailed" unless the page knows better for the code.
    virtual QString failureText(int) const { return saveFailedText(); }
    // Edits the page keeps outside its bound fields (a schedule confirmed in its dialog) that
    // the next save writes; a page calls updateModified() when they change.
    virtual bool hasPendingEdits() const { return false; }
    void updateModified();
    // Whether saving is possible with the loaded object (a channel without the feature).
    virtual bool editable(const IZRConfig &) const { return true; }

    // Enables or disables the bound fields and the save button (and copy, on channel pages).
    virtual void setEditing(bool enabled);
    // Fills the form from an object (the bound fields and the hooks).
    void fill(const IZRConfig &cfg);
    // The loaded object with the form's values over it; false when a hook stopped.
    bool collect(IZRConfig &cfg);

    void changeEvent(QEvent *event) override;

private:
    void setObjectPrototype(IZRConfig *prototype, int readCode, int writeCode);
    const IZRConfig *typedObject(int type) const;
    void rememberShown();
    void showModified(bool modified);
    void clearMarks();
    void markAdjusted(BoundField *field, const QVariant &deviceValue);
    void nameFields();

    std::vector<std::unique_ptr<BoundField>> m_fields;
    std::unique_ptr<IZRConfig> m_object;
    int m_readCode = 0;
    int m_writeCode = 0;
    ObjectArg m_readArg = ObjectArg::Output;
    ObjectArg m_writeArg = ObjectArg::Input;
    int m_readTimeoutMs = 5000;
    bool m_loaded = false;
    QVector<QVariant> m_shownAtLoad;
    QVector<BoundField *> m_adjusted;
    QStringList m_notStored;
    QVector<QWidget *> m_markers;
    QLabel *m_note = nullptr;
    QAbstractButton *m_save = nullptr;
    QAbstractButton *m_refresh = nullptr;
    bool m_lastModified = false;
    bool m_fieldsNamed = false;
};
