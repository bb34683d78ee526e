/*
 * Shows short notices as frameless, always-on-top cards stacked at the bottom right of the primary
 * screen, and announces each one through the notified signal. The singleton keeps guarded pointers
 * to at most three cards. Each card closes after the display time and deletes itself, and its
 * destruction triggers a deferred restack.
 */
#include "infra/NotifierManager.h"

#include "infra/Customization.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace INFRA {

namespace {
constexpr int kMaxCards = 3;
constexpr int kCardWidth = 300;
} // namespace

NotifierManager *NotifierManager::instance()
{
    // Created on the first call; the constructor parents it to the application when one exists.
    static NotifierManager *manager = new NotifierManager;
    return manager;
}

NotifierManager::NotifierManager()
{
    // Lives as long as the application; cards are top-level windows without a parent.
    if (QCoreApplication::instance())
        setParent(QCoreApplication::instance());
}

void NotifierManager::notify(const QString &title, const QString &text, int type, const QVariant &extra)
{
    emit notified(title, text, type, extra);
    m_cards.removeAll(nullptr);
    // The oldest cards go first until two remain, so with the new one at most three are shown.
    while (m_cards.size() >= kMaxCards)
        delete m_cards.takeFirst().data();

    auto *card = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->setAttribute(Qt::WA_ShowWithoutActivating);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setObjectName(QStringLiteral("infraNotice"));
    card->setStyleSheet(Customization::frameStyleSheet());
    card->setFixedWidth(kCardWidth);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 10, 12, 10);
    auto *heading = new QLabel(title, card);
    heading->setObjectName(QStringLiteral("infraNoticeTitle"));
    heading->setTextFormat(Qt::PlainText);
    static const char *const colours[] = {"ThemeColor", "SuccessColor", "WarningColor", "WarningColor"};
    // type picks the heading colour: 0 is theme, 1 is success, and 2 and 3 are warning. Values
    // outside 0-3 are clamped, so -1 gives theme and 7 gives warning.
    const QColor accent = Customization::GetUxColor(QLatin1String(colours[qBound(0, type, 3)]));
    heading->setStyleSheet(QStringLiteral("color: %1;").arg(accent.name()));
    auto *body = new QLabel(text, card);
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(body);
    card->adjustSize();

    m_cards.append(card);
    // The card is the timer's context, so a card evicted early drops its pending close.
    QTimer::singleShot(m_displayTime, card, &QWidget::close);
    // Deferred so the restack runs after the card's destruction has finished rather than during
    // it.
    connect(card, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &NotifierManager::place); });
    place();
    card->show();
}

void NotifierManager::setDisplayTime(int milliseconds)
{
    // The minimum is 500 ms, so 200 becomes 500; cards already shown keep their timers.
    m_displayTime = qMax(500, milliseconds);
}

int NotifierManager::displayTime() const
{
    return m_displayTime;
}

int NotifierManager::visibleCount() const
{
    return int(std::count_if(m_cards.cbegin(), m_cards.cend(), [](const QPointer<QWidget> &c) { return !c.isNull(); }));
}

void NotifierManager::place()
{
    m_cards.removeAll(nullptr);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    int bottom = area.bottom() - 12;
    // The newest card sits at the bottom with older ones above it, 12 px from the edges and 8 px
    // apart. With the area's bottom at 1039 and an 80 px card, the card is placed at y 947 and the
    // next card's bottom is 939.
    for (int i = m_cards.size() - 1; i >= 0; --i) {
        QWidget *card = m_cards.at(i);
        card->move(area.right() - 12 - card->width(), bottom - card->height());
        bottom -= card->height() + 8;
    }
}

} // namespace INFRA
