/*
 * Binds a channel's on-screen text record to the page: the name edit and the two title check boxes
 * go through the shared bindings, while the two title positions live only on the drawing overlay.
 * fillDrawing enables each widget as far as the loaded record allows, draws both titles at their
 * stored places and remembers where each box landed. showBox follows the check boxes and the name
 * edit. On save, collectExtra writes back the place of each title that has a draggable box, and
 * hasPendingEdits reports a box moved away from where the load put it.
 */
#include "pages/channel/ChannelOSDCfg.h"

#include "ui_ChannelOSDCfg.h"

#include "infra/DrawGraph.h"
#include "sdk/ZRCommands.h"

namespace {

using Osd = CZRChnOSDCfg;

constexpr int kOsdPageQuery = 34; // the channel's page query knows this page by it

} // namespace

ChannelOSDCfg::ChannelOSDCfg(QWidget *parent)
    : ChannelDrawingPage(kOsdPageQuery, parent), m_ui(std::make_unique<Ui::ChannelOSDCfg>())
{
    m_ui->setupUi(this);
    setObject<Osd>(ZR_CMD_GET_CHNOSD, ZR_CMD_SET_CHNOSD);
    bindText(m_ui->lineEdit_ChannelName, &Osd::GetChannelName, &Osd::SetChannelName, Osd::MaxNameBytes);
    bind(m_ui->checkBox_ChannelTitle, &Osd::GetChannelTitleShown, &Osd::SetChannelTitleShown);
    bind(m_ui->checkBox_TimeTitle, &Osd::GetTimeTitleShown, &Osd::SetTimeTitleShown);
    setPageWidgets(m_ui->labelNote, m_ui->pushButton_Save, m_ui->pushButton_Refresh);
    setChannelWidgets(m_ui->comboBox_Channel, m_ui->labelPreview, nullptr);
    // The overlay may still be null after this call, so every use of overlay() below checks it
    // first.
    setUpOverlay();
    if (INFRA::DrawGraph *graph = overlay()) {
        // The boxes are dragged, never drawn anew.
        graph->SetDrawMode(INFRA::DrawGraph::Mode::None);
        graph->SetLabelSize(QSize(Osd::TitleWidth, Osd::TitleHeight));
    }
    // The channel title's box shows the name as it is typed.
    connect(m_ui->lineEdit_ChannelName, &QLineEdit::textChanged, this,
            [this] { showBox(Osd::ChannelTitle, m_ui->checkBox_ChannelTitle->isChecked()); });
}

ChannelOSDCfg::~ChannelOSDCfg() = default;

bool ChannelOSDCfg::channelEditable(const IZRConfig &cfg) const
{
    const auto *osd = zrconfig_cast<Osd>(&cfg);
    // A channel is editable when at least one of three things can change: the name, the channel
    // title or the time title. A record of another type casts to null and gives false.
    return osd && (osd->IsNameEditable() || osd->IsTitleSupported(Osd::ChannelTitle) || osd->IsTitleSupported(Osd::TimeTitle));
}

void ChannelOSDCfg::fillDrawing(const IZRConfig &cfg)
{
    const auto &osd = static_cast<const Osd &>(cfg);
    // Each widget is enabled only when the page allows edits and the record supports that
    // particular item.
    const bool editing = editable(cfg);
    m_ui->lineEdit_ChannelName->setEnabled(editing && osd.IsNameEditable());
    m_ui->checkBox_ChannelTitle->setEnabled(editing && osd.IsTitleSupported(Osd::ChannelTitle));
    m_ui->checkBox_TimeTitle->setEnabled(editing && osd.IsTitleSupported(Osd::TimeTitle));
    if (INFRA::DrawGraph *graph = overlay()) {
        // Cleared first so that a channel switch leaves no box from the previous channel.
        graph->Clear();
        for (Osd::Title t : {Osd::ChannelTitle, Osd::TimeTitle}) {
            // The stored place, moved in where the box would leave the picture.
            const CZRPosition box = Osd::TitleBoxAt(osd.GetTitleRect(t).left, osd.GetTitleRect(t).top);
            if (t == Osd::TimeTitle)
                graph->DrawTime(QPoint(box.left, box.top));
            else
                graph->DrawCharacter(QPoint(box.left, box.top), m_ui->lineEdit_ChannelName->text());
            showBox(t, osd.IsTitleShown(t));
            // Taken from the overlay after drawing, not from the record, so hasPendingEdits
            // compares overlay corners with overlay corners. A box that TitleBoxAt moved in from
            // the edge does not count as an edit.
            m_loadedAt[t] = boxCorner(t);
        }
    }
}

void ChannelOSDCfg::showBox(Osd::Title title, bool shown)
{
    INFRA::DrawGraph *graph = overlay();
    const Osd *osd = osdCfg();
    if (!graph || !osd)
        return;
    // Only a title the channel has and lets move gets a box to drag.
    const bool box = shown && osd->IsTitleSupported(title) && osd->IsTitleMovable(title);
    if (title == Osd::TimeTitle) {
        graph->ShowTime(box);
    } else {
        // Redrawn at its present place with the current text, so a typed name shows without moving
        // the box.
        graph->DrawCharacter(graph->GetCharacterPosition(), m_ui->lineEdit_ChannelName->text());
        graph->ShowCharacter(box);
    }
}

void ChannelOSDCfg::on_checkBox_TimeTitle_toggled(bool checked)
{
    showBox(Osd::TimeTitle, checked);
}

void ChannelOSDCfg::on_checkBox_ChannelTitle_toggled(bool checked)
{
    showBox(Osd::ChannelTitle, checked);
}

bool ChannelOSDCfg::dragged(Osd::Title title, CZRPosition *box) const
{
    const INFRA::DrawGraph *graph = overlay();
    const Osd *osd = osdCfg();
    const QCheckBox *shown = title == Osd::TimeTitle ? m_ui->checkBox_TimeTitle : m_ui->checkBox_ChannelTitle;
    // A hidden, unsupported or fixed title gives false, so collectExtra leaves its stored
    // rectangle as the record holds it.
    if (!graph || !osd || !shown->isChecked() || !osd->IsTitleSupported(title) || !osd->IsTitleMovable(title))
        return false;
    // Always the title's whole box, on the picture.
    const QPoint at = boxCorner(title);
    *box = Osd::TitleBoxAt(at.x(), at.y());
    return true;
}

QPoint ChannelOSDCfg::boxCorner(Osd::Title title) const
{
    const INFRA::DrawGraph *graph = overlay();
    if (!graph)
        return QPoint();
    return title == Osd::TimeTitle ? graph->GetTimePosition() : graph->GetCharacterPosition();
}

bool ChannelOSDCfg::collectExtra(IZRConfig &cfg)
{
    auto &osd = static_cast<Osd &>(cfg);
    for (Osd::Title t : {Osd::ChannelTitle, Osd::TimeTitle}) {
        CZRPosition box;
        // Only titles with a draggable box are written; the others keep the rectangle the record
        // already holds.
        if (dragged(t, &box))
            osd.SetTitleRect(t, box);
    }
    return true;
}

bool ChannelOSDCfg::hasPendingEdits() const
{
    for (Osd::Title t : {Osd::ChannelTitle, Osd::TimeTitle}) {
        CZRPosition box;
        // Only a box moved from its loaded corner counts here; a title without a draggable box
        // never does.
        if (dragged(t, &box) && boxCorner(t) != m_loadedAt[t])
            return true;
    }
    return false;
}
