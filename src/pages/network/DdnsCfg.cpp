/*
 * Edits the DDNS account and runs a registration test on the device. A click checks the typed
 * fields, starts the test and then polls its state from a single-shot use of a Qt timer. Each poll
 * kills its timer and starts a new one only while the test has not ended, so at most one is
 * pending. The page stays uneditable from the start of a test until endTest.
 */
#include "pages/network/DdnsCfg.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRServerCfg.h"
#include "ui_DdnsCfg.h"

#include <QTimerEvent>

DdnsCfg::DdnsCfg(QWidget *parent)
    : SettingsPage(parent), m_ui(std::make_unique<Ui::DdnsCfg>())
{
    m_ui->setupUi(this);
    using D = CZRDdnsCfg;
    const int text = D::MaxTextLength;
    // Provider names, the same in every language.
    m_ui->comboBox_Type->addItem(QStringLiteral("DynDNS"), 0);
    m_ui->comboBox_Type->addItem(QStringLiteral("No-IP"), 1);
    m_ui->comboBox_Type->addItem(QStringLiteral("ChangeIP"), 2);
    setObject<D>(ZR_CMD_GET_DDNS, ZR_CMD_SET_DDNS);
    bind(m_ui->checkBox_DDNS, &D::GetEnabled, &D::SetEnabled);
    bind(m_ui->comboBox_Type, &D::GetDdnsType, &D::SetDdnsType);
    bindText(m_ui->lineEdit_Domain, &D::GetDomainName, &D::SetDomainName, text);
    bindText(m_ui->lineEdit_UserName, &D::GetUserName, &D::SetUserName, text);
    bindText(m_ui->lineEdit_Password, &D::GetPassword, &D::SetPassword, text);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);
}

DdnsCfg::~DdnsCfg() = default;

void DdnsCfg::on_btn_ddnstest_clicked()
{
    // A test in progress ignores further clicks.
    if (m_testTimer)
        return;
    const char *problem = nullptr;
    if (!deviceHandle())
        problem = QT_TR_NOOP("K6488_TestFailed");
    else if (m_ui->lineEdit_Domain->text().isEmpty())
        problem = QT_TR_NOOP("K6434_DomainNameInvalid");
    else if (m_ui->lineEdit_UserName->text().isEmpty())
        problem = QT_TR_NOOP("K1003_DevUserEmpty");
    else if (m_ui->lineEdit_Password->text().isEmpty())
        problem = QT_TR_NOOP("K6457_PasswordIsNotEmpty");
    if (problem) {
        showNote(noteLabel(), tr(problem));
        return;
    }
    // The test carries the typed text, not the saved setting, so an account can be tried before it
    // is saved.
    CZRDDNSTESTInfo info;
    info.SetDomainName(m_ui->lineEdit_Domain->text());
    info.SetPassword(m_ui->lineEdit_Password->text());
    info.SetUserName(m_ui->lineEdit_UserName->text());
    // A test the device did not start has no state of its own to follow.
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_DDNS_TEST_START, &info, nullptr, 5000) != ZR_OK) {
        showNote(noteLabel(), tr("K6488_TestFailed"));
        return;
    }
    showNote(noteLabel(), tr("K6268_TestPleaseWait"));
    setEditing(false);
    m_ui->btn_ddnstest->setEnabled(false);
    m_ticks = 0;
    // m_ticks counts polls. At 1000 ms a poll and 60 polls at most, a test still running after
    // about a minute ends with no result.
    m_testTimer = startTimer(TestIntervalMs);
}

void DdnsCfg::timerEvent(QTimerEvent *event)
{
    if (m_testTimer && event->timerId() == m_testTimer)
        pollTest();
    else
        SettingsPage::timerEvent(event);
}

void DdnsCfg::pollTest()
{
    // Killing the timer first makes it fire once per startTimer. A test that ends leaves
    // m_testTimer at 0, so clicks are accepted again.
    killTimer(m_testTimer);
    m_testTimer = 0;
    ++m_ticks;
    CZRDDNSTESTInfo state;
    // An unanswered poll is no sign that the test still runs.
    if (!deviceHandle() || ZRDeviceIoControl(deviceHandle(), ZR_CMD_DDNS_TEST_STATE, nullptr, &state, 5000) != ZR_OK) {
        endTest(tr("K6488_TestFailed"));
        return;
    }
    switch (state.GetTestState()) {
    case CZRDDNSTESTInfo::NotStarted:
    case CZRDDNSTESTInfo::Running:
        // A test the device reports as not started is polled like a running one, within the same
        // tick limit.
        if (m_ticks >= MaxTestTicks)
            endTest(tr("K9722_TestNoResult"));
        else
            m_testTimer = startTimer(TestIntervalMs);
        return;
    case CZRDDNSTESTInfo::Succeeded: endTest(tr("K6487_TestOK")); return;
    case CZRDDNSTESTInfo::Failed: endTest(tr("K6488_TestFailed")); return;
    default: {
        // The state is put where the text has a place for it.
        const QString text = tr("K9721_TestUnknownResult");
        const QString value = QString::number(state.GetTestState());
        // A state of 7 with a text holding %1 puts 7 in its place; a text without %1 gets a space
        // and 7 appended.
        endTest(text.contains(QLatin1String("%1")) ? text.arg(value) : text + QLatin1Char(' ') + value);
        return;
    }
    }
}

void DdnsCfg::endTest(const QString &text)
{
    showNote(noteLabel(), text);
    // Editing comes back only when a loaded object is held, so a page that never loaded stays
    // locked.
    setEditing(object() != nullptr);
    m_ui->btn_ddnstest->setEnabled(true);
}
