/*
 * Edits the mail notice setting and its weekly sending spans, and runs a mail test. Plain fields
 * are bound to the object. The schedules are edited in m_draft, a copy of the loaded object made
 * in afterFill and handed to ChannelDaySchedule. collectExtra checks the fields, commits the shown
 * rows into the draft and copies its schedule part into the object being saved. The test polls the
 * device from a repeating QTimer, sending a copy of the loaded object, until the device reports an
 * end or MaxTestTicks ticks pass.
 */
#include "pages/network/EmailCfg.h"

#include "editors/PeriodRowsEditor.h"
#include "infra/MessageBox.h"
#include "pages/network/ChannelDaySchedule.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/base/ZRUtil.h"
#include "ui_EmailCfg.h"

#include <QTimer>

EmailCfg::EmailCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::EmailCfg>()), m_timer(new QTimer(this))
{
    m_ui->setupUi(this);
    using E = CZREmailCfg;
    const int text = E::MaxTextLength;
    setObject<E>(ZR_CMD_GET_EMAIL, ZR_CMD_SET_EMAIL);
    bind(m_ui->checkBox_SMTP, &E::GetEnabled, &E::SetEnabled);
    bindText(m_ui->lineEdit_SMTPServer, &E::GetSmtpServer, &E::SetSmtpServer, text);
    bindNumber(m_ui->lineEdit_Port, &E::GetPort, &E::SetPort, E::PortRange, m_ui->label_PortRange);
    bindText(m_ui->lineEdit_UserName, &E::GetUserName, &E::SetUserName, text);
    bindText(m_ui->lineEdit_Password, &E::GetPassword, &E::SetPassword, text);
    bindText(m_ui->lineEdit_Sender, &E::GetSender, &E::SetSender, text);
    bindText(m_ui->lineEdit_Receiver1, &E::GetReceiver1, &E::SetReceiver1, text);
    bindText(m_ui->lineEdit_Receiver2, &E::GetReceiver2, &E::SetReceiver2, text);
    bindText(m_ui->lineEdit_Receiver3, &E::GetReceiver3, &E::SetReceiver3, text);
    bindText(m_ui->lineEdit_Subject, &E::GetSubject, &E::SetSubject, text);
    bindNumber(m_ui->lineEdit_CaptureInterval, &E::GetCaptureInterval, &E::SetCaptureInterval, E::CaptureIntervalRange,
               m_ui->label_CaptureRange);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);

    // Mail goes out in the spans that are switched on; there are no trigger kinds to choose.
    m_schedule = new ChannelDaySchedule(m_ui->widget_Schedule, m_ui->comboBox_Channel, m_ui->comboBox_Week,
                                        1u << ZRDEFENSE_NORMAL);
    m_schedule->rows()->setKindLabel(ZRDEFENSE_NORMAL, tr("K6235_Enable"));
    // Row edits and channel or day switches go straight into the page's modified state.
    connect(m_schedule, &ChannelDaySchedule::edited, this, &EmailCfg::updateModified);

    m_ui->label_TestWait->hide();
    m_timer->setInterval(TestIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &EmailCfg::onTimerOut);
}

EmailCfg::~EmailCfg() = default;

void EmailCfg::afterFill(const IZRConfig &cfg)
{
    m_draft = static_cast<const CZREmailCfg &>(cfg);
    m_draftLoaded = true;
    m_schedule->setSchedules(&m_draft);
}

bool EmailCfg::hasPendingEdits() const
{
    const auto *loaded = zrconfig_cast<CZREmailCfg>(object());
    // The schedules count as edited when rows are touched but not yet committed, or when the
    // draft's schedule part differs from the loaded object's.
    return loaded && (m_schedule->rowsTouched() || !(static_cast<const ZRChannelSchedules &>(m_draft) == *loaded));
}

void EmailCfg::setEditing(bool enabled)
{
    SettingsPage::setEditing(enabled);
    m_ui->groupBox_Schedule->setEnabled(enabled);
}

bool EmailCfg::collectExtra(IZRConfig &cfg)
{
    auto &mail = static_cast<CZREmailCfg &>(cfg);
    // Every address given must be one; a switched-on notice needs a server, a sender and a
    // receiver.
    QLineEdit *problem = nullptr;
    QString text;
    QLineEdit *const addresses[] = {m_ui->lineEdit_Sender, m_ui->lineEdit_Receiver1, m_ui->lineEdit_Receiver2,
                                    m_ui->lineEdit_Receiver3};
    // Required fields are checked only with the notice switched on, in the order server, sender,
    // first receiver. The first empty one is reported and gets focus.
    if (mail.GetEnabled()) {
        for (QLineEdit *edit : {m_ui->lineEdit_SMTPServer, m_ui->lineEdit_Sender, m_ui->lineEdit_Receiver1})
            if (!problem && edit->text().trimmed().isEmpty())
                problem = edit, text = tr("K6638_CannotBeNull");
    }
    // The format is checked on every filled address whether or not the notice is on; empty
    // receivers pass.
    for (QLineEdit *edit : addresses)
        if (!problem && !edit->text().isEmpty() && !ZRIsMailAddress(edit->text()))
            problem = edit, text = tr("K8542_EmailAddressInvalid");
    if (problem) {
        showNote(noteLabel(), text);
        problem->setFocus();
        return false;
    }
    // The rows are committed last, so field problems are reported before anything is written into
    // the draft.
    if (!m_draftLoaded || !m_schedule->commit())
        return false;
    // Only the schedule part of the object is overwritten; the bound fields already collected into
    // it stay.
    static_cast<ZRChannelSchedules &>(mail) = m_draft;
    return true;
}

// --- mail test ---------------------------------------------------------------------------------

void EmailCfg::on_pushButton_EmailTest_clicked()
{
    // A test in progress ignores further clicks.
    if (m_timer->isActive())
        return;
    m_ticks = 0;
    m_ui->label_TestWait->show();
    m_ui->pushButton_EmailTest->setEnabled(false);
    m_timer->start();
}

void EmailCfg::onTimerOut()
{
    // This skips a timeout that was already queued when endTest stopped the timer.
    if (!m_timer->isActive())
        return;
    ++m_ticks;
    const auto *held = zrconfig_cast<CZREmailCfg>(object());
    if (held && deviceHandle()) {
        // The probe is a copy of the held object, so the test uses the loaded setting, not unsaved
        // edits. The device's answer, test state included, comes back in the same object.
        CZREmailCfg probe = *held;
        if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_EMAIL_TEST, &probe, &probe, 5000) == ZR_OK) {
            switch (probe.GetTestState()) {
            case CZREmailCfg::TestRunning: break;
            case CZREmailCfg::TestSent: endTest(tr("K6306_TestMessageSentSuccessfully")); return;
            case CZREmailCfg::TestConnectFailed: endTest(tr("K6258_MailConnectFailed")); return;
            case CZREmailCfg::TestMailError: endTest(tr("K6308_E-mailError!")); return;
            case CZREmailCfg::TestOtherUser: endTest(tr("K6554_OtherUserTesting")); return;
            default: endTest(tr("K6307_FailedToSendTestMessage")); return;
            }
        }
        // A failed exchange is asked again on the next tick.
    }
    // A running test and a failed exchange both reach this point; after MaxTestTicks ticks the
    // test ends without a result.
    if (m_ticks >= MaxTestTicks)
        endTest(tr("K9722_TestNoResult"));
}

void EmailCfg::endTest(const QString &text)
{
    m_timer->stop();
    m_ui->pushButton_EmailTest->setEnabled(true);
    m_ui->label_TestWait->hide();
    // The result is shown in a message box rather than in the page's note.
    INFRA::MessageBox::Information(this, tr("K4705_Message"), text);
}
