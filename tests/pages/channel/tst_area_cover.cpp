// The privacy mask page as an operator uses it: masks drawn, moved, resized, deleted and
// cleared with the mouse on the live picture, what the device stores of them, and what it
// refuses or fails.

#include "emulator/Emulator.h"
#include "infra/DrawGraph.h"
#include "pages/channel/areaCover.h"
#include "sdk/ZRCommands.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "support/MouseDrag.h"
#include "support/PageFixture.h"
#include "HeldRecord.h"
#include "DrawingPageTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CZRChannelAreaCover)

namespace {

using Cover = CZRChannelAreaCover;

CZROSDWidget area(const CZRPosition &p, bool valid = true, int kind = CZROSDWidget::Rectangle)
{
    CZROSDWidget a;
    a.SetPosition(p);
    a.SetValid(valid);
    a.SetKind(kind);
    return a;
}

// A record with these masks, valid from the first area on.
Cover withMasks(int channel, const QVector<CZRPosition> &masks, bool enabled = true)
{
    Cover c(channel);
    c.SetCoverEnable(enabled);
    for (int i = 0; i < masks.size(); ++i)
        c.SetCover(i, area(masks[i]));
    c.SetCount(masks.size());
    return c;
}

QVector<CZRPosition> validAreas(const Cover &c)
{
    QVector<CZRPosition> out;
    for (int i = 0; i < Cover::MaxAreas; ++i)
        if (c.GetCover(i).IsValid())
            out << c.GetCover(i).GetPosition();
    return out;
}

} // namespace

class tst_area_cover : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void drawAndSave();
    void editExistingMasks();
    void masksWithoutSizeAreLeftOut_data();
    void masksWithoutSizeAreLeftOut();
    void channelChangeStartsAfresh();
    void failedReadAndWrite_data();
    void failedReadAndWrite();
    void fisheyeDoesNotOfferThePage();
    void deviceChecksWhatItIsSent_data();
    void deviceChecksWhatItIsSent();

private:
    void open(const QString &device = QStringLiteral("nvr"));
    template<typename T> T *child(const char *name) const { return PageFixture::child<T>(*m_page, name); }
    QString note() const { return PageFixture::note(*m_page); }
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    Cover held(int channel = 0) const { return heldRecord<Cover>(m_device->key(), ZR_CMD_GET_AREACOVER, channel); }
    // A press at one point of the picture, a move and a release at another.
    void drag(const QPoint &from, const QPoint &to)
    {
        INFRA::DrawGraph *overlay = m_page->overlay();
        MouseDrag::drag(overlay, {pictureToPixel(overlay, from.x(), from.y()),
                                  pictureToPixel(overlay, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2),
                                  pictureToPixel(overlay, to.x(), to.y())});
    }
    // Each mask the device holds within a pixel of the one expected.
    void compareMasks(const QVector<CZRPosition> &stored, const QVector<CZRPosition> &expected) const;

    std::unique_ptr<PageFixture> m_device;
    std::unique_ptr<areaCover> m_page;
};

void tst_area_cover::init()
{
    restartOnRecorder(m_device, m_page);
}

void tst_area_cover::open(const QString &device)
{
    loadOn(device, m_device, m_page);
}

void tst_area_cover::compareMasks(const QVector<CZRPosition> &stored, const QVector<CZRPosition> &expected) const
{
    QCOMPARE(stored.size(), expected.size());
    const int slack = pixelSlack(m_page->overlay());
    for (int i = 0; i < stored.size(); ++i) {
        const CZRPosition &s = stored[i], &e = expected[i];
        QVERIFY2(qAbs(s.left - e.left) <= slack && qAbs(s.top - e.top) <= slack && qAbs(s.right - e.right) <= slack
                     && qAbs(s.bottom - e.bottom) <= slack,
                 qPrintable(QStringLiteral("mask %1 is %2, expected %3").arg(i).arg(s.Text(), e.Text())));
    }
}

void tst_area_cover::drawAndSave()
{
    open();
    QCOMPARE(m_page->overlay()->GetCover().size(), 0);
    QVERIFY(!child<QCheckBox>("checkBox_Enable")->isChecked());

    // One mask drawn down and right, one drawn up and left: both are the rectangles covered.
    drag({100, 100}, {250, 200});
    drag({600, 500}, {400, 350});
    QVERIFY(m_page->hasUnsavedChanges());
    child<QCheckBox>("checkBox_Enable")->click();
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    QVERIFY(!m_page->hasUnsavedChanges());
    const Cover stored = held();
    QVERIFY(stored.GetCoverEnable());
    QCOMPARE(stored.GetCount(), 2);
    compareMasks(validAreas(stored), {{100, 100, 250, 200}, {400, 350, 600, 500}});
    for (int i = 0; i < Cover::MaxAreas; ++i) {
        QCOMPARE(stored.GetCover(i).IsValid(), i < 2);
        QCOMPARE(stored.GetCover(i).GetKind(), int(CZROSDWidget::Rectangle));
    }

    // The live picture covers the saved masks in black; beside them the scene shows.
    const QImage frame = nextPreviewFrame(*m_page, 0);
    QVERIFY(!frame.isNull());
    QCOMPARE(pictureColour(frame, 175, 150), QColor(Qt::black));
    QCOMPARE(pictureColour(frame, 500, 420), QColor(Qt::black));
    QVERIFY(pictureColour(frame, 320, 260) != QColor(Qt::black));

    // A fresh page draws what the device holds.
    open();
    QVector<CZRPosition> drawn;
    for (const QRect &r : m_page->overlay()->GetCover())
        drawn << ChannelDrawingPage::toPosition(r);
    QCOMPARE(drawn, validAreas(stored));
}

void tst_area_cover::editExistingMasks()
{
    m_device->put(ZR_CMD_GET_AREACOVER, 0,
                  withMasks(0, {{50, 50, 150, 150}, {300, 50, 400, 150}, {500, 300, 600, 400}, {50, 400, 150, 500}}));
    open();
    QCOMPARE(m_page->overlay()->GetCover().size(), 4);

    // The record holds four: a fifth cannot be started.
    drag({250, 250}, {350, 350});
    QCOMPARE(m_page->overlay()->GetCover().size(), 4);
    // The first mask grows by its bottom-right corner, the second moves down by its middle.
    drag({150, 150}, {200, 220});
    drag({350, 100}, {350, 200});
    // The third is selected and deleted.
    drag({550, 350}, {550, 350});
    click("btn_delete");
    QCOMPARE(m_page->overlay()->GetCover().size(), 3);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    Cover stored = held();
    QCOMPARE(stored.GetCount(), 3);
    // The masks that remain fill the first areas, in their order.
    compareMasks(validAreas(stored), {{50, 50, 200, 220}, {300, 150, 400, 250}, {50, 400, 150, 500}});
    QVERIFY(!stored.GetCover(3).IsValid());

    // Clear removes every mask; the device then holds four empty areas.
    click("btn_clearall");
    QVERIFY(m_page->overlay()->GetCover().isEmpty());
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    stored = held();
    QCOMPARE(stored.GetCount(), 0);
    for (int i = 0; i < Cover::MaxAreas; ++i) {
        QVERIFY(!stored.GetCover(i).IsValid());
        QCOMPARE(stored.GetCover(i).GetKind(), int(CZROSDWidget::Rectangle));
    }
}

void tst_area_cover::masksWithoutSizeAreLeftOut_data()
{
    QTest::addColumn<QPoint>("cornerTo"); // where the first mask's bottom-right corner is dragged
    QTest::newRow("no width") << QPoint(100, 150);
    QTest::newRow("no height") << QPoint(150, 100);
    QTest::newRow("a point") << QPoint(100, 100);
}

void tst_area_cover::masksWithoutSizeAreLeftOut()
{
    QFETCH(QPoint, cornerTo);
    open();
    drag({100, 100}, {150, 150});
    drag({300, 300}, {400, 400});
    // The first mask's corner is dragged onto its opposite edge: it covers nothing.
    drag({150, 150}, cornerTo);
    QCOMPARE(m_page->overlay()->GetCover().size(), 2);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0646_SaveSuccess"));
    const Cover stored = held();
    QCOMPARE(stored.GetCount(), 1);
    QVERIFY(stored.GetCover(0).IsValid());
    compareMasks(validAreas(stored), {{300, 300, 400, 400}});
}

void tst_area_cover::channelChangeStartsAfresh()
{
    m_device->put(ZR_CMD_GET_AREACOVER, 0, withMasks(0, {{100, 100, 200, 200}}));
    m_device->put(ZR_CMD_GET_AREACOVER, 3, withMasks(3, {{400, 400, 500, 500}, {10, 10, 60, 60}}));
    open();
    auto *channels = child<QComboBox>("cb_channels");
    PageFixture::clearSent();
    channels->setCurrentIndex(channels->findData(3));
    QCOMPARE(PageFixture::sent(ZR_CMD_GET_AREACOVER), 1);
    QCOMPARE(m_page->overlay()->GetCover().size(), 2);
    // A channel whose read fails shows none of the other channel's masks.
    Emu::Emulator::instance().failNext(ZR_CMD_GET_AREACOVER, ZR_ERR_TIMEOUT);
    channels->setCurrentIndex(channels->findData(0));
    QVERIFY(m_page->overlay()->GetCover().isEmpty());
    QVERIFY(!child<QPushButton>("btn_save")->isEnabled());
}

void tst_area_cover::failedReadAndWrite_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("time-out") << int(ZR_ERR_TIMEOUT);
    QTest::newRow("refused") << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("offline") << int(ZR_ERR_OFFLINE);
}

void tst_area_cover::failedReadAndWrite()
{
    QFETCH(int, error);
    Emu::Emulator &emu = Emu::Emulator::instance();
    open();
    const Cover before = held();
    drag({100, 100}, {200, 200});
    emu.failNext(ZR_CMD_SET_AREACOVER, error);
    click("btn_save");
    QCOMPARE(note(), QStringLiteral("K0645_SaveFailed"));
    QCOMPARE(held(), before);
    // The drawing stays for another try.
    QCOMPARE(m_page->overlay()->GetCover().size(), 1);
    QVERIFY(m_page->hasUnsavedChanges());

    // A failed read leaves the drawing as it was and takes no edits.
    emu.failNext(ZR_CMD_GET_AREACOVER, error);
    click("btn_refresh");
    QCOMPARE(note(), QStringLiteral("K9111_LoadFailed"));
    QCOMPARE(m_page->overlay()->GetCover().size(), 1);
    for (const char *name : {"btn_save", "btn_delete", "btn_clearall", "checkBox_Enable"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    QVERIFY(!m_page->overlay()->isEnabled());
    click("btn_refresh");
    QVERIFY(child<QPushButton>("btn_save")->isEnabled());
    QVERIFY(m_page->overlay()->GetCover().isEmpty());
}

void tst_area_cover::fisheyeDoesNotOfferThePage()
{
    open(QStringLiteral("fisheye"));
    QCOMPARE(note(), QStringLiteral("K9151_ChannelPageNotOffered"));
    for (const char *name : {"btn_save", "btn_delete", "btn_clearall", "checkBox_Enable"})
        QVERIFY2(!child<QWidget>(name)->isEnabled(), name);
    drag({100, 100}, {200, 200});
    QVERIFY(m_page->overlay()->GetCover().isEmpty());
}

void tst_area_cover::deviceChecksWhatItIsSent_data()
{
    QTest::addColumn<Cover>("sent");
    QTest::addColumn<int>("result");
    const CZRPosition good{10, 10, 100, 100};
    QTest::newRow("two masks") << withMasks(0, {good, {200, 200, 704, 576}}) << int(ZR_OK);
    QTest::newRow("no mask") << withMasks(0, {}) << int(ZR_OK);
    Cover gap = withMasks(0, {good});
    gap.SetCover(0, area(good, false));
    gap.SetCover(1, area(good));
    QTest::newRow("a mask after an empty area") << gap << int(ZR_ERR_BAD_ARGUMENT);
    Cover miscounted = withMasks(0, {good, good});
    miscounted.SetCount(1);
    QTest::newRow("a count below the masks") << miscounted << int(ZR_ERR_BAD_ARGUMENT);
    miscounted.SetCount(5);
    QTest::newRow("a count of five") << miscounted << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("off the picture") << withMasks(0, {{600, 500, 705, 576}}) << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("no width") << withMasks(0, {{100, 100, 100, 200}}) << int(ZR_ERR_BAD_ARGUMENT);
    QTest::newRow("drawn backwards") << withMasks(0, {{200, 200, 100, 100}}) << int(ZR_ERR_BAD_ARGUMENT);
    Cover oddKind = withMasks(0, {good});
    oddKind.SetCover(0, area(good, true, 2));
    QTest::newRow("a kind the device does not draw") << oddKind << int(ZR_ERR_BAD_ARGUMENT);
}

void tst_area_cover::deviceChecksWhatItIsSent()
{
    QFETCH(Cover, sent);
    QFETCH(int, result);
    const Cover before = held();
    QCOMPARE(ZRDeviceIoControl(m_device->handle(), ZR_CMD_SET_AREACOVER, &sent, nullptr, 5000), result);
    QCOMPARE(held(), result == ZR_OK ? sent : before);
}

QTEST_MAIN(tst_area_cover)
#include "tst_area_cover.moc"
