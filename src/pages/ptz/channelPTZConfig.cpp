#include "pages/ptz/channelPTZConfig.h"

#include "infra/autoHideLabel.h"
#include "sdk/ZRCommands.h"
#include "sdk/config/CZRChannelPTZCfg.h"
#include "shell/TextConversions.h"
#include "ui_channelPTZConfig.h"

namespace {

using L = CZRChannelPTZCfg;

// Item data = link type; type t is offered when the mask has bit (1 << t).
const char *const kLinkTypeKeys[L::LinkTypeCount] = {
    QT_TRANSLATE_NOOP("channelPTZConfig", "K3511_Local"),   QT_TRANSLATE_NOOP("channelPTZConfig", "K6033_Network"),
    QT_TRANSLATE_NOOP("channelPTZConfig", "K6655_RS485"),   QT_TRANSLATE_NOOP("channelPTZConfig", "K6656_Coaxial"),
    QT_TRANSLATE_NOOP("channelPTZConfig", "RS485_2"),
};

} // namespace

channelPTZConfig::channelPTZConfig(QWidget *parent)
    : ChannelPage(parent), m_ui(std::make_unique<Ui::channelPTZConfig>())
{
    m_ui->setupUi(this);
    m_serial = {{{m_ui->label_baudrate, m_ui->cb_baudrate},
                 {m_ui->label_databit, m_ui->cb_databit},
                 {m_ui->label_stopbit, m_ui->cb_stopbit},
                 {m_ui->label_parity, m_ui->cb_parity}}};

    setObject<L>(ZR_CMD_GET_CHANNELPTZ, ZR_CMD_SET_CHANNELPTZ);
    bind(m_ui->cb_ptztype, &L::GetLinkType, &L::SetLinkType);
    bind(m_ui->cb_protocol, &L::GetProtocol, &L::SetProtocol);
    bind(m_ui->cb_baudrate, &L::GetBaudRate, &L::SetBaudRate);
    bind(m_ui->cb_databit, &L::GetDataBits, &L::SetDataBits);
    bind(m_ui->cb_stopbit, &L::GetStopBits, &L::SetStopBits);
    bind(m_ui->cb_parity, &L::GetParity, &L::SetParity);
    bindNumber(m_ui->lineEdit_address, &L::GetAddress, &L::SetAddress, L::AddressRange, m_ui->label_addressRange);
    setPageWidgets(m_ui->labelNote, m_ui->btn_save, m_ui->btn_refresh);
    setChannelWidgets(m_ui->cb_channel, nullptr, m_ui->btn_copy);
}

channelPTZConfig::~channelPTZConfig() = default;

void channelPTZConfig::beforeFill(const IZRConfig &cfg)
{
    const auto *link = zrconfig_cast<L>(&cfg);
    if (!link)
        return;
    QComboBox *types = m_ui->cb_ptztype;
    const QSignalBlocker blockTypes(types);
    types->clear();
    for (int t = 0; t < L::LinkTypeCount; ++t)
        if (link->OffersLinkType(t))
            types->addItem(tr(kLinkTypeKeys[t]), t);

    // Item data = the protocol's index in the device's list.
    QComboBox *protocols = m_ui->cb_protocol;
    const QSignalBlocker blockProtocols(protocols);
    protocols->clear();
    for (int i = 0; i < link->GetPTZProtocolCount(); ++i)
        protocols->addItem(link->GetPTZProtocol(i), i);

    for (int l = 0; l < L::SerialListCount; ++l) {
        QComboBox *combo = m_serial[size_t(l)].combo;
        const QSignalBlocker block(combo);
        combo->clear();
        for (int value : link->Offered(L::SerialList(l)))
            combo->addItem(QString::number(value), value);
    }
}

void channelPTZConfig::afterFill(const IZRConfig &)
{
    updateSerialRows();
}

void channelPTZConfig::on_cb_ptztype_currentIndexChanged(int)
{
    updateSerialRows();
}

void channelPTZConfig::updateSerialRows()
{
    // The link shown, or the stored one while the list shows none of the offered links.
    bool ok = false;
    int type = m_ui->cb_ptztype->currentData().toInt(&ok);
    if (!ok) {
        const auto *link = zrconfig_cast<L>(object());
        type = link ? link->GetLinkType() : L::Local;
    }
    // Editing may be off altogether (a failed load): the rows then stay as they are.
    if (!m_ui->cb_ptztype->isEnabled())
        return;
    const bool serial = L::IsSerialLink(type);
    for (const SerialRow &row : m_serial) {
        row.label->setEnabled(serial);
        row.combo->setEnabled(serial);
    }
}

bool channelPTZConfig::copyInto(IZRConfig &target, const IZRConfig &source, int channel) const
{
    auto *to = zrconfig_cast<L>(&target);
    const auto *from = zrconfig_cast<L>(&source);
    if (!to || !from)
        return false;
    // A target that cannot take a setting is left as it is, and the setting is named.
    const auto refuse = [this, channel](const QLabel *caption) {
        m_copyRefused.insert(channel, caption->text());
        return false;
    };
    if (!to->OffersLinkType(from->GetLinkType()))
        return refuse(m_ui->label_ptztype);
    // By name: the same index may stand for another protocol on the target.
    const int protocol = to->FindPTZProtocol(from->GetPTZProtocol(from->GetProtocol()));
    if (protocol < 0)
        return refuse(m_ui->label_protocol);
    // The serial values go along only with a link that uses them, as a save sends them.
    const bool serial = L::IsSerialLink(from->GetLinkType());
    for (int l = 0; serial && l < L::SerialListCount; ++l)
        if (!to->Offers(L::SerialList(l), from->SerialValue(L::SerialList(l))))
            return refuse(m_serial[size_t(l)].label);
    to->SetLinkType(from->GetLinkType());
    to->SetProtocol(protocol);
    if (serial) {
        to->SetBaudRate(from->GetBaudRate());
        to->SetDataBits(from->GetDataBits());
        to->SetStopBits(from->GetStopBits());
        to->SetParity(from->GetParity());
    }
    to->SetAddress(from->GetAddress());
    return true;
}

void channelPTZConfig::reportCopy(const QVector<int> &targets, const QVector<int> &failed)
{
    // One outcome per target, in the order of the channels.
    QStringList outcomes;
    for (int c : targets) {
        QString result = saveSucceededText();
        if (m_copyRefused.contains(c))
            result = withValues(tr("K9541_CopyNotOffered"), {m_copyRefused.value(c)});
        else if (failed.contains(c))
            result = saveFailedText();
        outcomes << QStringLiteral("%1:%2 ").arg(tr("K0478_Channel")).arg(c + 1) + result;
    }
    m_copyRefused.clear();
    const QString text = outcomes.join(QLatin1Char(' '));
    // An account with failures stays until the next result replaces it.
    auto *note = qobject_cast<autoHideLabel *>(noteLabel());
    if (note && !failed.isEmpty())
        note->alwayshowText(text);
    else
        showNote(noteLabel(), text);
}
