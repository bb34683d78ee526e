/*
 * Lets the operator pick which one of six demanding functions a channel's camera runs, with one
 * radio button for each function. The constructor pairs the buttons with their CZRSmartChoice
 * values and hands them to ChannelPage, together with the CGI get and set codes and the page
 * widgets. The overrides below are the hooks for listing channels, for reading and writing the
 * current channel's record, and for vetting a save.
 */
#include "pages/channel/EncodeSmart.h"

#include "infra/MessageBox.h"
#include "pages/channel/ChannelList.h"
#include "sdk/ZRNetCGI.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRSmartChoice.h"
#include "ui_EncodeSmart.h"

EncodeSmart::EncodeSmart(QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::EncodeSmart>())
{
    m_ui->setupUi(this);
    using S = CZRSmartChoice;
    // Each int is the CZRSmartChoice value its button stands for, and afterFill tests the same
    // values against what the record offers.
    m_choices = {{m_ui->radioFace, S::Face},       {m_ui->radioPeds, S::HumanBody},     {m_ui->radioStorage, S::Storage},
                 {m_ui->radioRotate, S::Rotation}, {m_ui->radioIntel, S::Intelligent}, {m_ui->radioWDR, S::Wdr}};
    setObject<S>(ZR_CGI_GET_SMART_CHOICE, ZR_CGI_SET_SMART_CHOICE);
    bindRadio(m_choices, &S::GetChoice, &S::SetChoice);
    setPageWidgets(m_ui->labelNote, m_ui->btnSave, m_ui->btnFresh);
    setChannelWidgets(m_ui->cbChannel, nullptr, nullptr);
    // Nothing is offered before the device said what.
    enableChoices(false);
}

EncodeSmart::~EncodeSmart() = default;

void EncodeSmart::enableChoices(bool enabled)
{
    for (const auto &c : m_choices)
        c.first->setEnabled(enabled);
}

void EncodeSmart::fillChannels()
{
    ChannelList::fill(channelCombo(), session());
}

bool EncodeSmart::loadExtra()
{
    // What the channel offers is known again only once the read succeeds.
    enableChoices(false);
    return ChannelPage::loadExtra();
}

int EncodeSmart::readFromDevice(IZRConfig &fresh)
{
    auto *record = zrconfig_cast<CZRSmartChoice>(&fresh);
    return m_cgi.run(loginInfo(),
                     [&](ZRHandle cgi) { return ZRCGIConfigGetSmartChoice(cgi, currentChannel(), record); });
}

int EncodeSmart::writeToDevice(IZRConfig &sent)
{
    const auto *record = zrconfig_cast<CZRSmartChoice>(&sent);
    return m_cgi.run(loginInfo(),
                     [&](ZRHandle cgi) { return ZRCGIConfigSetSmartChoice(cgi, currentChannel(), record); });
}

void EncodeSmart::afterFill(const IZRConfig &cfg)
{
    const auto &choice = static_cast<const CZRSmartChoice &>(cfg);
    // This loop only ever disables buttons: a button stays enabled only when it already was and
    // the record offers its function.
    for (const auto &c : m_choices)
        c.first->setEnabled(c.first->isEnabled() && choice.IsOffered(c.second));
}

bool EncodeSmart::confirmSave(const IZRConfig &loaded, const IZRConfig &edited, bool *restarts)
{
    // Equal choices, say Face loaded and Face edited, mean there is no write and no restart
    // question.
    if (static_cast<const CZRSmartChoice &>(loaded).GetChoice() == static_cast<const CZRSmartChoice &>(edited).GetChoice()) {
        // The same function again: nothing to send, only what the device holds is shown anew.
        initData();
        return false;
    }
    const int answer = INFRA::MessageBox::Information(this, tr("K4705_Message"), tr("K6113_NeedRestartDevice"),
                                                      INFRA::MessageBox::Yes | INFRA::MessageBox::No);
    if (answer != INFRA::MessageBox::Yes)
        return false;
    *restarts = true;
    return true;
}
