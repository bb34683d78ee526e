/*
 * Holds the state shared by all configuration pages: the device handle, which is atomic because it
 * can be cleared from another thread, the login record, a cached SessionFacts and an optional
 * one-grid live preview. Reads and writes go through ZRDeviceIoControl on clones, so a failed read
 * never touches the page's object. It also moves the note and buttons into a common bottom row,
 * disables actions after a failed load, and provides combo and number helpers.
 */
#include "shell/CommonWidget.h"

#include "infra/DrawGraph.h"
#include "infra/IVMSDataPanelGrid.h"
#include "infra/MessageBox.h"
#include "infra/VideoDisplayPanel.h"
#include "infra/VideoGrid.h"
#include "infra/autoHideLabel.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstring>
#include <memory>
#include <utility>

namespace {
// This is the wait for the device's stream-address answer in previewUrl.
constexpr int kUrlInfoTimeoutMs = 3000;
}

CommonWidget::CommonWidget(QWidget *parent)
    : QWidget(parent)
{
    // Emitting notePreview, as ChannelPage does on a channel change, runs doPreview on this page.
    connect(this, &CommonWidget::notePreview, this, &CommonWidget::doPreview);
}

CommonWidget::~CommonWidget()
{
    if (m_previewPanel) {
        // Playback is stopped before the panel is deleted, so the grid is not torn down while it
        // is still playing.
        if (INFRA::VideoGrid *grid = m_previewPanel->GetIndexGrid(0))
            grid->StopPlay(true);
        delete m_previewPanel;
        m_previewPanel = nullptr;
    }
    // The page's own parts are gone by now; its widgets go next, and a focused edit that fixes
    // up its text as it loses the focus would call back into them.
    for (QWidget *w : findChildren<QWidget *>())
        w->blockSignals(true);
}

QString CommonWidget::deviceAddress() const
{
    // strnlen keeps the read inside the field even when the address fills it with no terminator.
    return QString::fromUtf8(m_loginInfo.address, int(strnlen(m_loginInfo.address, sizeof m_loginInfo.address)));
}

QString CommonWidget::previewUrl(int channel) const
{
    const QString address = deviceAddress();
    if (address.isEmpty())
        return QString();
    if (!address.startsWith(QLatin1String("http"))) {
        QString url = QStringLiteral("%1/mode=real&idc=%2&ids=%3").arg(address).arg(channel + 1).arg(2);
        if (address.contains(QLatin1String("nubo://")))
            url += QStringLiteral("/ap=3");
        return url;
    }
    // A web login asks the device for its stream address.
    CZRUrlInfo info;
    // If this request fails the URL is empty, and doPreview then leaves the current stream
    // playing.
    if (ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_URLINFO, nullptr, &info, kUrlInfoTimeoutMs) != ZR_OK)
        return QString();
    return info.GetUrl();
}

const SessionFacts &CommonWidget::session() const
{
    // The facts are copied at the first call and never refreshed for the life of the page.
    if (!m_session)
        m_session = SessionFacts::current();
    return *m_session;
}

INFRA::DrawGraph *CommonWidget::drawGraph() const
{
    INFRA::VideoGrid *grid = m_previewPanel ? m_previewPanel->GetIndexGrid(0) : nullptr;
    return grid ? grid->GetDrawGraph() : nullptr;
}

void CommonWidget::doPreview(int channel, bool enable)
{
    // enable false does nothing here: this slot only starts a preview and never stops one.
    if (!m_previewPanel || !enable)
        return;
    INFRA::VideoGrid *grid = m_previewPanel->GetIndexGrid(0);
    if (!grid)
        return;
    const QString url = previewUrl(channel);
    if (url.isEmpty())
        return;
    // The old stream is stopped before new grid data is set. The access key is passed with its
    // field's full byte size, not a string length.
    grid->StopPlay(true);
    std::shared_ptr<IVMSDataPanelGrid> data = IVMSDataPanelGrid::CreateObject();
    data->SetStreamURL(url);
    data->SetStream(0);
    data->SetAccessKey(reinterpret_cast<const char *>(m_loginInfo.accessKey), int(sizeof m_loginInfo.accessKey));
    grid->SetGridData(data);
    grid->PlayLive();
}

void CommonWidget::createPreviewPanel(QWidget *host)
{
    if (m_previewPanel)
        return;
    QLayout *layout = host->layout();
    // An existing host layout is reused. Otherwise a margin-free column is added so the panel
    // fills the host.
    if (!layout) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    m_previewPanel = new INFRA::VideoDisplayPanel(host);
    // One player window is created, and that is grid 0, the index every other method here uses.
    m_previewPanel->CreatePlayerWnd(1);
    layout->addWidget(m_previewPanel);
}

bool CommonWidget::readObject(int code, IZRConfig &object, int timeoutMs)
{
    // The device fills a clone, and object changes only through assignFrom after a successful
    // call; the result of assignFrom becomes the return value.
    std::unique_ptr<IZRConfig> fresh(object.clone());
    if (ZRDeviceIoControl(deviceHandle(), code, nullptr, fresh.get(), timeoutMs) != ZR_OK)
        return false;
    return object.assignFrom(*fresh);
}

bool CommonWidget::writeObject(int code, const IZRConfig &object, QLabel *note, bool restarts,
                               const char *failureKey, int timeoutMs)
{
    std::unique_ptr<IZRConfig> copy(object.clone());
    const bool ok = ZRDeviceIoControl(deviceHandle(), code, copy.get(), nullptr, timeoutMs) == ZR_OK;
    QString text = ok ? saveSucceededText() : saveFailedText();
    // The key is translated in the subclass's context because metaObject() is the runtime class.
    if (!ok && failureKey)
        text = QCoreApplication::translate(metaObject()->className(), failureKey);
    showNote(note, text);
    // A failed write never emits noteReboot, even when restarts is true.
    if (ok && restarts)
        emit noteReboot();
    return ok;
}

void CommonWidget::holdActions(const QAbstractButton *refresh)
{
    for (QAbstractButton *b : findChildren<QAbstractButton *>()) {
        // Only buttons enabled in their own right: one inside a disabled group keeps its state.
        if (b == refresh || b->testAttribute(Qt::WA_ForceDisabled))
            continue;
        if (m_previewPanel && m_previewPanel->isAncestorOf(b))
            continue;
        b->setEnabled(false);
        m_heldActions << b;
    }
}

void CommonWidget::releaseActions()
{
    // Taking the list empties it first, so a second release does nothing. A null QPointer skips a
    // button deleted since it was held.
    const QVector<QPointer<QAbstractButton>> held = std::exchange(m_heldActions, {});
    for (const QPointer<QAbstractButton> &b : held)
        if (b)
            b->setEnabled(true);
}

void CommonWidget::placeButtonRow(QLabel *note, QAbstractButton *refresh, QAbstractButton *save)
{
    QLayout *top = layout();
    if (!top)
        return;
    auto *column = qobject_cast<QVBoxLayout *>(top);
    if (!column) {
        // A page laid out side by side gets a column: its old layout above, the row below.
        auto *body = new QWidget(this);
        body->setObjectName(QStringLiteral("pageBody"));
        const QMargins margins = top->contentsMargins();
        body->setLayout(top);
        top->setContentsMargins(0, 0, 0, 0);
        column = new QVBoxLayout(this);
        column->setContentsMargins(margins);
        column->addWidget(body, 1);
    }
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("pageButtonRow"));
    // Removes the widget from whatever layout of the page holds it, so it is laid out only in the
    // row.
    const auto detach = [this](QWidget *w) {
        for (QLayout *l : findChildren<QLayout *>())
            if (l->indexOf(w) >= 0)
                l->removeWidget(w);
    };
    if (note) {
        detach(note);
        row->addWidget(note, 1);
    } else {
        // With no note, the stretch still pushes the buttons to the right.
        row->addStretch(1);
    }
    // Refresh is placed before Save; a null button is skipped.
    for (QAbstractButton *b : {refresh, save}) {
        if (!b)
            continue;
        detach(b);
        row->addWidget(b);
    }
    column->addLayout(row);
}

void CommonWidget::showNote(QLabel *note, const QString &text)
{
    if (!note)
        return;
    // An autoHideLabel gets showText; a plain label keeps the text until something replaces it.
    if (auto *hiding = qobject_cast<autoHideLabel *>(note))
        hiding->showText(text);
    else
        note->setText(text);
}

bool CommonWidget::askYesNo(const QString &text, const QString &title)
{
    const QString heading = title.isEmpty() ? tr("K4705_Message") : title;
    return INFRA::MessageBox::Warning(this, heading, text, INFRA::MessageBox::Yes | INFRA::MessageBox::No)
        == INFRA::MessageBox::Yes;
}

bool CommonWidget::askToConfirm(const QString &text, const QString &title)
{
    const QString heading = title.isEmpty() ? tr("K4604_LbWarning") : title;
    return INFRA::MessageBox::Confirm(this, heading, text, tr("K0420_Confirm"), tr("K0421_Cancel"))
        == INFRA::MessageBox::Ok;
}

QString CommonWidget::saveSucceededText()
{
    return tr("K0646_SaveSuccess");
}

QString CommonWidget::saveFailedText()
{
    return tr("K0645_SaveFailed");
}

namespace PageForm {

bool selectData(QComboBox *combo, const QVariant &value)
{
    // A value that is not found gives -1, and setCurrentIndex(-1) clears the selection.
    const int index = combo->findData(value);
    combo->setCurrentIndex(index);
    return index >= 0;
}

bool readData(const QComboBox *combo, int *value)
{
    // With no selection, or data that is not an int, false is returned and *value keeps what it
    // held.
    if (combo->currentIndex() < 0)
        return false;
    bool ok = false;
    const int v = combo->currentData().toInt(&ok);
    if (ok)
        *value = v;
    return ok;
}

bool readNumber(const QLineEdit *edit, int *value, int min, int max)
{
    bool ok = false;
    // " 70000 " with max 65535 stores 65535 and returns true. An empty or non-numeric text returns
    // false without storing anything.
    const int v = edit->text().trimmed().toInt(&ok);
    if (!ok)
        return false;
    *value = qBound(min, v, max);
    return true;
}

} // namespace PageForm
