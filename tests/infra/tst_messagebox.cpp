// Message boxes and framed dialogs: answered by a test responder, or by a click when shown.

#include "infra/CustomFrame.h"
#include "infra/FrameLessDialog.h"
#include "infra/MessageBox.h"
#include "infra/NotifierManager.h"
#include "support/DialogResponder.h"
#include "support/MessageBoxResponder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using INFRA::MessageBox;

namespace {

// Runs once the next modal loop is up and hands its window to the check.
void onNextModal(std::function<void(QWidget *)> check)
{
    QTimer::singleShot(0, [check] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
    });
}

class ConfirmDialog : public INFRA::FrameLessDialog
{
    Q_OBJECT
public:
    ConfirmDialog()
    {
        setWindowTitle(QStringLiteral("K6972_AddFaceDB"));
        auto *layout = new QVBoxLayout(this);
        confirm = new QPushButton(QStringLiteral("K0420_Confirm"), this);
        layout->addWidget(confirm);
        SetDefaultButton(confirm);
        connect(confirm, &QPushButton::clicked, this, &ConfirmDialog::OnConfirm);
    }
    void OnConfirm() override
    {
        ++confirms;
        done(7);
    }
    void OnCancel() override
    {
        ++cancels;
        FrameLessDialog::OnCancel();
    }
    QPushButton *confirm;
    int confirms = 0;
    int cancels = 0;
};

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void responderAnswersInOrderAndRecords()
    {
        MessageBoxResponder boxes;
        boxes.expect(QStringLiteral("K6404_Question"), MessageBox::No).expectAny(MessageBox::Ok);

        QCOMPARE(
            MessageBox::Warning(nullptr, QStringLiteral("K4705_Message"), QStringLiteral("K6404_Question"), 0x14000),
            0x10000);
        QCOMPARE(MessageBox::Information(nullptr, QStringLiteral("K4705_Message"), QStringLiteral("K0646_SaveSuccess")),
                 int(MessageBox::Ok));

        QCOMPARE(boxes.boxes().size(), 2);
        const auto &first = boxes.boxes().at(0);
        QCOMPARE(first.kind, MessageBox::Kind::Warning);
        QCOMPARE(first.title, QStringLiteral("K4705_Message"));
        QCOMPARE(first.buttons, 0x14000);
        QCOMPARE(boxes.boxes().at(1).buttons, int(MessageBox::Ok)); // no buttons given means Ok
        QVERIFY(boxes.shown(QStringLiteral("K0646_SaveSuccess")));
        QCOMPARE(boxes.pending(), 0);
    }

    void responderFailsOnWhatNobodyExpected()
    {
        QStringList failures;
        {
            MessageBoxResponder boxes;
            boxes.setFailureHandler([&failures](const QString &m) { failures << m; });
            boxes.expect(QStringLiteral("K0645_SaveFailed"), MessageBox::Ok)
                .expectAny(MessageBox::Yes)
                .expectAny(MessageBox::Ok);

            // Wrong text, an answer the box does not offer, a box beyond the queue: each is
            // answered with the safe answer and reported; the last expectation is never used.
            QCOMPARE(MessageBox::Warning(nullptr, QString(), QStringLiteral("K6404_Other"), 0x14000), 0x10000);
            QCOMPARE(
                MessageBox::Information(nullptr, QString(), QStringLiteral("K1"), MessageBox::Ok | MessageBox::Cancel),
                int(MessageBox::Cancel));
            QCOMPARE(MessageBox::Information(nullptr, QString(), QStringLiteral("K2")), int(MessageBox::Ok));
            QCOMPARE(failures.size(), 2);
            QCOMPARE(MessageBox::Warning(nullptr, QString(), QStringLiteral("K3"), 0x14000), 0x10000);
            QCOMPARE(failures.size(), 3);
            QVERIFY(failures.last().contains(QStringLiteral("unexpected")));
            boxes.expectAny(MessageBox::Ok);
        }
        QCOMPARE(failures.size(), 4);
        QVERIFY(failures.last().contains(QStringLiteral("never shown")));
        QVERIFY(!MessageBox::hasResponder());
    }

    void allowUnexpectedAnswersQuietly()
    {
        MessageBoxResponder boxes;
        boxes.allowUnexpected(MessageBox::Yes);
        QCOMPARE(MessageBox::Warning(nullptr, QString(), QStringLiteral("K1"), 0x14000), int(MessageBox::Yes));
        // An answer the box does not offer falls back to its escape answer.
        QCOMPARE(MessageBox::Information(nullptr, QString(), QStringLiteral("K2")), int(MessageBox::Ok));
        QVERIFY(boxes.failures().isEmpty());
    }

    void escapeAnswer_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("normalized");
        QTest::addColumn<int>("escape");
        QTest::newRow("ok") << 0x400 << 0x400 << 0x400;
        QTest::newRow("yes|no") << 0x14000 << 0x14000 << 0x10000;
        QTest::newRow("ok|cancel") << 0x400400 << 0x400400 << 0x400000;
        QTest::newRow("none") << 0 << 0x400 << 0x400;
        QTest::newRow("unknown bits only") << 0x1000 << 0x400 << 0x400;
        QTest::newRow("save|discard|cancel") << 0xC00800 << 0xC00800 << 0x400000;
        QTest::newRow("yes alone") << 0x4000 << 0x4000 << 0x4000;
    }
    void escapeAnswer()
    {
        QFETCH(int, buttons);
        QFETCH(int, normalized);
        QFETCH(int, escape);
        QCOMPARE(MessageBox::normalizedButtons(buttons), normalized);
        QCOMPARE(MessageBox::escapeButton(buttons), escape);
    }

    void shownBoxReturnsTheButtonClicked()
    {
        QString title;
        QString text;
        onNextModal([&](QWidget *box) {
            title = box->windowTitle();
            auto *yes = box->findChild<QPushButton *>(QStringLiteral("infraButton4000"));
            QVERIFY(yes);
            QVERIFY(box->findChild<QPushButton *>(QStringLiteral("infraButton10000")));
            QVERIFY(!box->findChild<QPushButton *>(QStringLiteral("infraButton400")));
            text = box->findChild<QLabel *>(QStringLiteral("infraMessageText"))->text();
            yes->click();
        });
        QCOMPARE(MessageBox::Warning(nullptr, QStringLiteral("K4705_Message"), QStringLiteral("K6404_Q"), 0x14000),
                 int(MessageBox::Yes));
        QCOMPARE(title, QStringLiteral("K4705_Message"));
        QCOMPARE(text, QStringLiteral("K6404_Q"));
    }

    void closingAShownBoxNeverMeansYes()
    {
        onNextModal([](QWidget *box) {
            auto *close = box->findChild<QToolButton *>(QStringLiteral("infraCloseButton"));
            QVERIFY(close);
            close->click();
        });
        QCOMPARE(MessageBox::Warning(nullptr, QString(), QStringLiteral("K6404_Q"), 0x14000), int(MessageBox::No));

        onNextModal([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(MessageBox::Information(nullptr, QString(), QStringLiteral("K1"), 0x400400), int(MessageBox::Cancel));
    }

    // Enter in a question answers as closing it does: a stray key never formats a disk.
    void enterNeverGoesAhead_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes|no") << 0x14000 << int(MessageBox::No);
        QTest::newRow("ok|cancel") << 0x400400 << int(MessageBox::Cancel);
        QTest::newRow("save|discard|cancel") << 0xC00800 << int(MessageBox::Cancel);
        QTest::newRow("ok alone") << 0x400 << int(MessageBox::Ok);
    }
    void enterNeverGoesAhead()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        onNextModal([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(MessageBox::Warning(nullptr, QString(), QStringLiteral("K6522_Format"), buttons), answer);
    }

    void confirmShowsItsLabelsAndDefaultsToCancel()
    {
        QStringList labels;
        onNextModal([&](QWidget *box) {
            for (const char *name : {"infraButton400", "infraButton400000"}) {
                auto *button = box->findChild<QPushButton *>(QLatin1String(name));
                QVERIFY(button);
                labels << button->text();
            }
            QVERIFY(box->findChild<QPushButton *>(QStringLiteral("infraButton400000"))->isDefault());
            box->findChild<QPushButton *>(QStringLiteral("infraButton400"))->click();
        });
        QCOMPARE(MessageBox::Confirm(nullptr, QString(), QStringLiteral("K1"), QStringLiteral("Confirm"),
                                     QStringLiteral("Cancel")),
                 int(MessageBox::Ok));
        QCOMPARE(labels, (QStringList{QStringLiteral("Confirm"), QStringLiteral("Cancel")}));
    }

    void timedBoxClosesItself()
    {
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(MessageBox::InformationTimed(nullptr, QString(), QStringLiteral("K1"), 50), int(MessageBox::Ok));
        QVERIFY(clock.elapsed() < 5000);
    }

    void dialogResponderDrivesFramedDialogs()
    {
        DialogResponder dialogs;
        dialogs.expect<ConfirmDialog>([](ConfirmDialog *d) { QTest::keyClick(d, Qt::Key_Return); })
            .expect<ConfirmDialog>([](ConfirmDialog *d) { QTest::keyClick(d, Qt::Key_Escape); })
            .expectAccept();

        ConfirmDialog dialog;
        QCOMPARE(dialog.exec(), 7); // Enter presses the default button
        QCOMPARE(dialog.confirms, 1);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected)); // Escape takes the cancel path
        QCOMPARE(dialog.cancels, 1);

        CustomFrame frame;
        frame.setWindowTitle(QStringLiteral("K6323_CopyToOtherChannel"));
        QCOMPARE(frame.exec(), int(QDialog::Accepted));
        QCOMPARE(dialogs.titles(), QStringList({QStringLiteral("K6972_AddFaceDB"), QStringLiteral("K6972_AddFaceDB"),
                                                QStringLiteral("K6323_CopyToOtherChannel")}));
    }

    void dialogResponderRejectsTheUnexpected()
    {
        QStringList failures;
        DialogResponder dialogs;
        dialogs.setFailureHandler([&failures](const QString &m) { failures << m; });
        dialogs.expect<ConfirmDialog>([](ConfirmDialog *d) { d->accept(); });

        CustomFrame wrongKind;
        QCOMPARE(wrongKind.exec(), int(QDialog::Rejected));
        CustomFrame beyondQueue;
        QCOMPARE(beyondQueue.exec(), int(QDialog::Rejected));
        QCOMPARE(failures.size(), 2);
    }

    void noticesPassWithoutAnAnswer()
    {
        INFRA::NotifierManager *notices = INFRA::NotifierManager::instance();
        QSignalSpy notified(notices, &INFRA::NotifierManager::notified);
        notices->setDisplayTime(500);
        for (int i = 0; i < 5; ++i)
            notices->notify(QStringLiteral("K4705_Message"), QStringLiteral("K%1").arg(i),
                            INFRA::NotifierManager::Warning);
        QCOMPARE(notified.count(), 5);
        QCOMPARE(notified.last().at(1).toString(), QStringLiteral("K4"));
        QCOMPARE(notices->visibleCount(), 3); // the oldest give way
        QTRY_COMPARE(notices->visibleCount(), 0);
    }

    void closeButtonRejectsAndCanBeHidden()
    {
        CustomFrame frame;
        frame.setWindowTitle(QStringLiteral("K6211_PTZAct"));
        auto *close = frame.findChild<QToolButton *>(QStringLiteral("infraCloseButton"));
        auto *title = frame.findChild<QLabel *>(QStringLiteral("infraTitle"));
        QVERIFY(close && title);
        QCOMPARE(title->text(), QStringLiteral("K6211_PTZAct"));

        DialogResponder dialogs;
        dialogs.expect([close](QDialog *) { close->click(); });
        QCOMPARE(frame.exec(), int(QDialog::Rejected));

        frame.setCloseBtnVisible(false);
        QVERIFY(!frame.isCloseBtnVisible());
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
