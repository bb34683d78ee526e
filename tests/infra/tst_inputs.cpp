// Inputs accept only what fits: typed the way an operator types, one key at a time.

#include "infra/DateEdit.h"
#include "infra/IPEditWidget.h"
#include "infra/LineEditByLimit.h"
#include "infra/ZRComboBox.h"
#include "infra/ZRSliderWithEdit.h"
#include "infra/ZRSliderWithEdit_v2.h"
#include "infra/autoHideLabel.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {
// One key press per character, including those QTest::keyClicks cannot spell (non-ASCII).
void typeText(QWidget *widget, const QString &text)
{
    // Each character goes out as its own key event with Key_unknown, so the widget sees only the
    // text, exactly as it would with real typing.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

class TestInputs : public QObject
{
    Q_OBJECT
private slots:
    // A length of 0 sets no length limit. The bytes flag switches the length unit from characters
    // to UTF-8 bytes.
    void lineEditLimits_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("bytes");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("valid");

        // min > max: no range
        QTest::newRow("range keeps in-range value") << 0 << 255 << 0 << false << false << "255"
                                                    << "255" << true;
        // "3" and "30" fit in 0..255, but "300" does not, so the last digit is dropped and "30" is
        // kept.
        QTest::newRow("range refuses the digit that overflows") << 0 << 255 << 0 << false << false << "300"
                                                                << "30" << true;
        QTest::newRow("range refuses letters") << 0 << 255 << 0 << false << false << "1a2"
                                               << "12" << true;
        // "5" is below the minimum of 10 but is kept, because more digits could still bring it
        // into range. isValid() stays false until then.
        QTest::newRow("below minimum stays open while it can grow") << 10 << 99 << 0 << false << false << "5"
                                                                    << "5" << false;
        // "-2" is inside -10..10, while "-20" is below -10, so the final 0 is refused.
        QTest::newRow("negative range") << -10 << 10 << 0 << false << false << "-20"
                                        << "-2" << true;
        QTest::newRow("no minus sign when min is 0") << 0 << 10 << 0 << false << false << "-5"
                                                     << "5" << true;
        QTest::newRow("empty is not a number") << 1 << 10 << 0 << false << false << ""
                                               << "" << false;
        QTest::newRow("length in characters") << 1 << 0 << 4 << false << false << "abcdef"
                                              << "abcd" << true;
        // Each é is one character, though it takes two UTF-8 bytes, so five of them are cut to
        // four under a character limit.
        QTest::newRow("length counts characters, not bytes")
            << 1 << 0 << 4 << false << false << "\u00e9\u00e9\u00e9\u00e9\u00e9"
            << "\u00e9\u00e9\u00e9\u00e9" << true;
        // With a limit of 4 bytes, two é (4 bytes) fit and the third is refused.
        QTest::newRow("length counts utf-8 bytes") << 1 << 0 << 4 << true << false << "\u00e9\u00e9\u00e9"
                                                   << "\u00e9\u00e9" << true;
        // "abc" uses 3 bytes and the wide sign needs 3 more, 6 in all, which is over 4, so the
        // whole sign is refused rather than cut.
        QTest::newRow("bytes: a wide sign does not fit in the last byte") << 1 << 0 << 4 << true << false << "abc\u4e2d"
                                                                          << "abc" << true;
        QTest::newRow("digits only") << 1 << 0 << 0 << false << true << "12a-3"
                                     << "123" << true;
        QTest::newRow("digits and length together") << 1 << 0 << 3 << false << true << "98765"
                                                    << "987" << true;
        // The length limit of 3 stops typing at "655" even though 65535 itself would be inside the
        // range.
        QTest::newRow("range and length together") << 0 << 65535 << 3 << false << false << "65535"
                                                   << "655" << true;
        QTest::newRow("no limits") << 1 << 0 << 0 << false << false << "any text"
                                   << "any text" << true;
    }
    void lineEditLimits()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, length);
        QFETCH(bool, bytes);
        QFETCH(bool, digits);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, valid);

        LineEditByLimit edit;
        edit.setRange(min, max);
        edit.setCharLength(length,
                           bytes ? LineEditByLimit::LengthUnit::Utf8Bytes : LineEditByLimit::LengthUnit::Characters);
        edit.setOnlyNumChar(digits);
        typeText(&edit, typed);
        QCOMPARE(edit.text(), kept);
        QCOMPARE(edit.isValid(), valid);
    }

    void lineEditFromCodeIsCheckedNotCut()
    {
        LineEditByLimit edit;
        edit.setRange(0, 255);
        edit.setValue(999); // device data is shown as it is, and reported as not valid
        QCOMPARE(edit.text(), QStringLiteral("999"));
        QVERIFY(!edit.isValid());
        edit.setValue(42);
        QCOMPARE(edit.value(), 42);
        QVERIFY(edit.isValid());
    }

    // setText strips leading zeros from each octet. Any malformed address clears the widget
    // instead of showing part of it.
    void ipEditSetText_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("valid");
        QTest::newRow("address") << "192.168.1.64"
                                 << "192.168.1.64" << true;
        QTest::newRow("zero address") << "0.0.0.0"
                                      << "0.0.0.0" << true;
        QTest::newRow("broadcast") << "255.255.255.255"
                                   << "255.255.255.255" << true;
        QTest::newRow("leading zeros") << "010.001.000.009"
                                       << "10.1.0.9" << true;
        QTest::newRow("octet over 255") << "256.1.1.1"
                                        << "" << false;
        QTest::newRow("three octets") << "10.0.0"
                                      << "" << false;
        QTest::newRow("five octets") << "1.2.3.4.5"
                                     << "" << false;
        QTest::newRow("empty octet") << "1..3.4"
                                     << "" << false;
        QTest::newRow("letters") << "a.b.c.d"
                                 << "" << false;
        QTest::newRow("negative") << "-1.2.3.4"
                                  << "" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
    }
    void ipEditSetText()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QFETCH(bool, valid);
        INFRA::IPEditWidget edit;
        // The widget is filled first so that the failing rows prove invalid input clears the old
        // address rather than leaving it in place.
        edit.setText(QStringLiteral("9.9.9.9"));
        edit.setText(given);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.isValid(), valid);
    }

    void ipEditTypingAndValue()
    {
        INFRA::IPEditWidget edit;
        QSignalSpy changed(&edit, &INFRA::IPEditWidget::textchanged);
        // The four octet editors are found by their object names, octet0 upward.
        auto *first = edit.findChild<QLineEdit *>(QStringLiteral("octet0"));
        QVERIFY(first);
        // A fourth digit or 300 is refused.
        QTest::keyClicks(first, QStringLiteral("1921"));
        QCOMPARE(first->text(), QStringLiteral("192"));
        auto *second = edit.findChild<QLineEdit *>(QStringLiteral("octet1"));
        QTest::keyClicks(second, QStringLiteral("300"));
        QCOMPARE(second->text(), QStringLiteral("30"));
        // text() always joins the octets with dots, empty ones included, and an incomplete address
        // is not valid.
        QCOMPARE(edit.text(), QStringLiteral("192.30.."));
        QVERIFY(!edit.isValid());
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("192.30.."));

        // setValue takes the whole address packed into one unsigned integer, and value() gives
        // back the same number. Setting it also emits textchanged with the new text.
        edit.setValue(0xC0A80140u);
        QCOMPARE(edit.text(), QStringLiteral("192.168.1.64"));
        QCOMPARE(edit.value(), 0xC0A80140u);
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("192.168.1.64"));
    }

    void sliderAndEditFollowEachOther()
    {
        ZRSliderWithEdit slider;
        LineEditByLimit edit;
        // Binding a LineEditByLimit hands it the slider's range, so a maximum of 100 shows up on
        // the edit.
        slider.setBoundEdit(&edit);
        slider.setRange(1, 100);
        slider.setValue(40);
        QCOMPARE(edit.text(), QStringLiteral("40"));
        QCOMPARE(edit.maximum(), 100); // the edit takes the slider's range

        // When editing finishes with 250, the value is clamped to the slider's maximum of 100, and
        // the edit is rewritten to "100".
        edit.setText(QStringLiteral("250"));
        emit edit.editingFinished();
        QCOMPARE(slider.value(), 100);
        QCOMPARE(edit.text(), QStringLiteral("100"));

        QLineEdit plain;
        // A plain QLineEdit can be bound too. It takes the slider's current value and also refuses
        // typing that would leave the range.
        slider.setBoundEdit(&plain);
        QCOMPARE(plain.text(), QStringLiteral("100"));
        QTest::keyClicks(&plain, QStringLiteral("7")); // 1007 is out of range: refused
        QCOMPARE(plain.text(), QStringLiteral("100"));
        plain.clear();
        // Once the field is cleared, "7" lies within 1..100 and reaches the slider when editing
        // finishes.
        QTest::keyClicks(&plain, QStringLiteral("7"));
        emit plain.editingFinished();
        QCOMPARE(slider.value(), 7);

        // One call disables both the slider and the edit bound to it.
        slider.setSliderAndEditEnabled(false);
        QVERIFY(!slider.isEnabled() && !plain.isEnabled());
    }

    void sliderV2ReportsOnRelease()
    {
        ZRSliderWithEdit_v2 slider;
        QLineEdit edit;
        slider.setBoundEdit(&edit);
        slider.setRange(0, 10);
        QSignalSpy changed(&slider, &QSlider::valueChanged);
        // While the handle is held down, the edit follows the position, but valueChanged is held
        // back until release, and then it is emitted exactly once.
        slider.setSliderDown(true);
        slider.setSliderPosition(6);
        QCOMPARE(edit.text(), QStringLiteral("6")); // the edit follows the drag
        QCOMPARE(changed.count(), 0);
        slider.setSliderDown(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(slider.value(), 6);
    }

    void comboReportsTheOldIndex()
    {
        ZRComboBox combo;
        QSignalSpy changed(&combo, &ZRComboBox::currentIndexChangedIncludeOldIndex);
        // Adding items to an empty combo moves the index from -1 to 0, which is the first (old,
        // new) pair. The two setCurrentIndex calls give (0, 2) and then (2, 1).
        combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        combo.setCurrentIndex(2);
        combo.setCurrentIndex(1);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(0), QVariantList({-1, 0}));
        QCOMPARE(changed.at(1), QVariantList({0, 2}));
        QCOMPARE(changed.at(2), QVariantList({2, 1}));
    }

    void dateEditValidatorSwitch()
    {
        INFRA::DateEdit edit;
        edit.setRange(QDate(2000, 1, 1), QDate(2037, 12, 31));
        // While the validator is on, a date past the range is clamped to the last allowed day.
        edit.setDate(QDate(2040, 5, 5));
        QCOMPARE(edit.date(), QDate(2037, 12, 31));
        edit.setValidatorEnabled(false);
        edit.setDate(QDate(2040, 5, 5));
        QCOMPARE(edit.date(), QDate(2040, 5, 5));
        // Turning the validator back on clamps the date that is already set, not only later ones.
        edit.setValidatorEnabled(true);
        QCOMPARE(edit.date(), QDate(2037, 12, 31));
    }

    void autoHideLabelHidesAgain()
    {
        QWidget page;
        auto *label = new autoHideLabel(&page);
        page.show();
        // With a 30 ms delay the label hides itself, and QTRY_VERIFY polls until it does.
        label->setHideDelay(30);
        label->showText(QStringLiteral("K0646_SaveSuccess"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("K0646_SaveSuccess"));
        QTRY_VERIFY(!label->isVisible());

        // alwayshowText is still visible after 100 ms, well past the 30 ms delay, so it is not
        // hidden on a timer.
        label->alwayshowText(QStringLiteral("K0645_SaveFailed"));
        QTest::qWait(100);
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("K0645_SaveFailed"));

        // If the text is wider than the 40-pixel maximum, shownText() ends with an ellipsis
        // character.
        label->setMaxPixelWidth(40);
        label->resize(40, label->height());
        label->alwayshowText(QStringLiteral("a text far too long to fit in forty pixels"));
        QVERIFY(label->shownText().endsWith(QChar(0x2026)));
    }
};

QTEST_MAIN(TestInputs)
#include "tst_inputs.moc"
