#pragma once

#include "sdk/ZRConfig.h"
#include "sdk/ZRTypes.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class CommonWidget;
class MessageBoxResponder;
class QLabel;
class QObject;
class QWidget;

// A page test's device and page, as the container sets them up:
//
//   PageFixture f;
//   QVERIFY(f.open("nvr", {{"deviceType", 101}}));   // a built-in profile, varied
//   auto page = f.load<generalInfo>();                 // created, handed the device, loaded
//   f.child<QComboBox>(*page, "cbLanguage")->setCurrentIndex(1);
//   f.answerNextBox("K6112_ChangeVideoFormatTip", INFRA::MessageBox::Yes);
//   f.save(*page);
//   QCOMPARE(f.note(*page), "K0646_SaveSuccess");
//   QCOMPARE(f.stored<CZRGeneralCfg>(ZR_CMD_GET_GENERALCFG).GetLanguage(), 1);
//
// open() publishes the device's information and abilities in the session state the pages read
// and clears them again when the fixture goes. The emulator is not reset: a test resets it in
// init() and may prepare the device's state before it opens the fixture.
class PageFixture
{
public:
    PageFixture();
    ~PageFixture();
    PageFixture(const PageFixture &) = delete;
    PageFixture &operator=(const PageFixture &) = delete;

    // Opens a built-in profile; the fields given are merged into it (objects field by field).
    bool open(const QString &profile, const QJsonObject &changes = QJsonObject());
    ZRHandle handle() const { return m_handle; }
    // The emulator's name of the device.
    QString key() const { return m_key; }

    // Hands the device over to a page, as the container does.
    void attach(CommonWidget &page) const;
    // A page of class P on the device, loaded and shown.
    template<class P> std::unique_ptr<P> load()
    {
        auto page = std::make_unique<P>();
        attach(*page);
        show(*page);
        return page;
    }

    // The named widget below `parent`; a missing one ends the run, naming it.
    template<class T> static T *child(const QObject &parent, const char *name)
    {
        return static_cast<T *>(findNamed(parent, name, &T::staticMetaObject));
    }

    // The object the device holds for a read command and a channel or index.
    template<class T> T stored(int readCode, int channel = 0) const
    {
        T cfg;
        cfg.SetChannel(channel);
        storedInto(readCode, channel, &cfg);
        return cfg;
    }
    // Puts an object on the device as if the device had it.
    void put(int readCode, int channel, const IZRConfig &value) const;
    // How often the page sent a command since the last clearSent().
    static int sent(int code);
    static void clearSent();
    // The text of the page's note line (labelNote, label_note or the settings page's note).
    static QString note(const QWidget &page);
    // Clicks the page's one save button.
    static void save(QWidget &page);
    // Answers the next file dialog with `path`, as the operator picks a file; `suggested`, when
    // given, receives the file name the dialog proposed.
    static void answerFileDialog(const QString &path, QString *suggested = nullptr);
    // The next message box must carry `text`; it gets `answer`.
    MessageBoxResponder &answerNextBox(const QString &text, int answer);
    MessageBoxResponder &boxes();

private:
    static QObject *findNamed(const QObject &parent, const char *name, const QMetaObject *type);
    void storedInto(int readCode, int channel, IZRConfig *out) const;
    static void show(CommonWidget &page);

    QTemporaryDir m_dir;
    ZRHandle m_handle = 0;
    QString m_key;
    CZRDeviceInfo m_info;
    CZRAbilityFunctionOption m_ability;
    std::unique_ptr<MessageBoxResponder> m_boxes;
};
