/*
 * Holds the chart widget and the counting-line report page. The page builds its query row, table
 * and chart from translation keys and retranslates them when the language changes. initData fills
 * the channel list from the session, capped at 64 channels. The query button makes one blocking
 * ZR_CMD_GET_PASSLINE_REPORT call. It then fills m_values and the table, and paintXYCoordinate
 * hands the values to the chart, which repaints from them. Changing the channel empties both the
 * table and the chart.
 */
#include "pages/smart/SmartPassLineReport.h"

#include "sdk/ZRCommands.h"
#include "sdk/ZRCore.h"
#include "sdk/ZRErrors.h"
#include "sdk/config/CZRSmartAudio.h"
#include "shell/SessionFacts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

// Timeout of the blocking report call, during which the page does not respond.
constexpr int kReportTimeoutMs = 5000;
// Upper bound on the channel list, whatever the session reports.
constexpr int kMaxChannels = 64;

// These key arrays are marked for translation under this class's context and translated by tr()
// when used. Their order matches the index stored as item data in the combo boxes.
const char *const kReportTypes[] = {QT_TRANSLATE_NOOP("SmartPassLineReport", "K6673_DailyReport"),
                                    QT_TRANSLATE_NOOP("SmartPassLineReport", "K6674_WeeklyReport"),
                                    QT_TRANSLATE_NOOP("SmartPassLineReport", "K6675_MonthlyReport"),
                                    QT_TRANSLATE_NOOP("SmartPassLineReport", "K6676_AnnualReport")};
const char *const kStatistics[] = {QT_TRANSLATE_NOOP("SmartPassLineReport", "K6678_EnterTheNumberOfPeople"),
                                   QT_TRANSLATE_NOOP("SmartPassLineReport", "K6679_LeaveTheNumberOfPeople")};
const char *const kBucketHeaders[] = {QT_TRANSLATE_NOOP("SmartPassLineReport", "K6681_StatisticsTime(Hour)"),
                                      QT_TRANSLATE_NOOP("SmartPassLineReport", "K6682_StatisticsTime(Day)"),
                                      QT_TRANSLATE_NOOP("SmartPassLineReport", "K6683_StatisticsTime(Week)"),
                                      QT_TRANSLATE_NOOP("SmartPassLineReport", "K6684_StatisticsTime(Month)")};
// Index 0 is Sunday; weekly bucket i is labelled with entry i.
const char *const kWeekdays[] = {QT_TRANSLATE_NOOP("SmartPassLineReport", "K3748_Sunday"),
                                 QT_TRANSLATE_NOOP("SmartPassLineReport", "K3749_Monday"),
                                 QT_TRANSLATE_NOOP("SmartPassLineReport", "K3750_Tuesday"),
                                 QT_TRANSLATE_NOOP("SmartPassLineReport", "K3751_Wednesday"),
                                 QT_TRANSLATE_NOOP("SmartPassLineReport", "K3752_Thursday"),
                                 QT_TRANSLATE_NOOP("SmartPassLineReport", "K3753_Friday"),
                                 QT_TRANSLATE_NOOP("SmartPassLineReport", "K3754_Saturday")};
// How many buckets a report type has at most.
constexpr int kBuckets[] = {24, 7, 6, 12};

} // namespace

PassLineChart::PassLineChart(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(300, 180);
}

// Keeps the values for paintEvent and only schedules a repaint.
void PassLineChart::setValues(const QVector<int> &values)
{
    m_values = values;
    update();
}

void PassLineChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm = p.fontMetrics();
    qint64 top = 0;
    for (int v : m_values)
        top = std::max<qint64>(top, v);
    // A round step for the value axis (1, 2 or 5 times a power of ten), five steps at most.
    qint64 step = 1;
    // Picks the smallest of 1, 2 or 5 times a power of ten that gives at most five steps. For top
    // 37, steps 1, 2 and 5 leave 37, 18 and 7 steps, then 10 leaves 3, so the step is 10. A top of
    // 0 skips the loop and keeps a step of 1.
    for (qint64 magnitude = 1; top / step > 5; magnitude *= 10)
        for (int s : {1, 2, 5})
            if (top / (step = s * magnitude) <= 5)
                break;
    // Rounds the axis top up to a whole step, so 37 becomes 40 with ticks at 0, 10, 20, 30 and 40.
    // An empty or all-zero series gets a top of 1, so the divisions below never divide by zero.
    top = std::max(step, (top + step - 1) / step * step);
    // The left margin fits the widest label, which is the top value, plus 8 pixels.
    const int left = fm.horizontalAdvance(QString::number(top)) + 8;
    // Leaves room under the plot for the bucket numbers.
    const QRectF area = QRectF(rect()).adjusted(left, 8, -8, -fm.height() - 6);
    p.setPen(palette().text().color());
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    for (qint64 v = 0; v <= top; v += step) {
        const double y = area.bottom() - area.height() * double(v) / double(top);
        p.drawText(QRectF(0, y - fm.height() / 2.0, left - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
    }
    const int n = m_values.size();
    if (n == 0)
        return;
    // A single value has no spacing and sits at the left edge.
    const double dx = n > 1 ? area.width() / (n - 1) : 0;
    QVector<QPointF> points;
    for (int i = 0; i < n; ++i) {
        // Negative counts are drawn on the zero line.
        const QPointF at(area.left() + i * dx, area.bottom() - area.height() * double(std::max(0, m_values[i])) / double(top));
        points << at;
        // Above 12 points, for example the 24 hourly buckets, only every other point is numbered
        // (1, 3, 5 …) so the labels do not overlap.
        if (n <= 12 || i % 2 == 0)
            p.drawText(QRectF(at.x() - 15, area.bottom() + 3, 30, fm.height()), Qt::AlignHCenter, QString::number(i + 1));
    }
    p.setPen(QPen(QColor(28, 110, 194), 2));
    p.drawPolyline(points.constData(), points.size());
    for (const QPointF &at : points)
        p.drawEllipse(at, 2.5, 2.5);
}

SmartPassLineReport::SmartPassLineReport(QWidget *parent) : CommonWidget(parent)
{
    // Each label keeps its untranslated key in the textKey property so that retranslate can look
    // it up again, and its buddy ties it to its field.
    const auto label = [this](const char *key, QWidget *buddy) {
        auto *l = new QLabel(this);
        l->setProperty("textKey", QByteArray(key));
        l->setBuddy(buddy);
        m_labels << l;
        return l;
    };
    m_channels = new QComboBox(this);
    m_channels->setObjectName(QStringLiteral("channelComboBox"));
    m_reportType = new QComboBox(this);
    m_reportType->setObjectName(QStringLiteral("reportTypeCombox"));
    m_statistics = new QComboBox(this);
    m_statistics->setObjectName(QStringLiteral("statisticsTypeCombox"));
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setObjectName(QStringLiteral("dateEdit"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_query = new QPushButton(this);
    m_query->setObjectName(QStringLiteral("statisticsPushButton"));
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setColumnWidth(0, 300);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_chart = new PassLineChart(this);
    m_chart->setObjectName(QStringLiteral("widgetChart"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("labelNote"));
    m_note->setMaximumWidth(256);
    m_note->setWordWrap(true);
    // Items carry their index as data, and their text is set by retranslate. The query reads the
    // data, so the order must match kReportTypes and kStatistics.
    for (int i = 0; i < 4; ++i)
        m_reportType->addItem(QString(), i);
    for (int i = 0; i < 2; ++i)
        m_statistics->addItem(QString(), i);

    auto *page = new QVBoxLayout(this);
    auto *query = new QGridLayout;
    query->addWidget(label(QT_TR_NOOP("K0478_Channel"), m_channels), 0, 0);
    query->addWidget(m_channels, 0, 1);
    query->addWidget(label(QT_TR_NOOP("K9733_ReportType"), m_reportType), 0, 2);
    query->addWidget(m_reportType, 0, 3);
    query->addWidget(label(QT_TR_NOOP("K9734_StatisticsType"), m_statistics), 1, 0);
    query->addWidget(m_statistics, 1, 1);
    query->addWidget(label(QT_TR_NOOP("K9735_StartDate"), m_date), 1, 2);
    query->addWidget(m_date, 1, 3);
    query->addWidget(m_query, 1, 4);
    query->setColumnStretch(5, 1);
    page->addLayout(query);
    auto *results = new QHBoxLayout;
    m_table->setMinimumWidth(460); // room for the counts beside the 300 pixels of the buckets
    results->addWidget(m_table, 1);
    auto *chart = new QVBoxLayout;
    chart->addWidget(label(QT_TR_NOOP("K6685_PolylineChart"), m_chart));
    chart->addWidget(m_chart, 1);
    results->addLayout(chart, 1);
    page->addLayout(results, 1);
    page->addWidget(m_note);

    connect(m_query, &QPushButton::clicked, this, &SmartPassLineReport::on_statisticsPushButton_clicked);
    connect(m_channels, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SmartPassLineReport::on_channelComboBox_currentIndexChanged);
    // Fills in all the texts, which are empty until now.
    retranslate();
}

SmartPassLineReport::~SmartPassLineReport() = default;

void SmartPassLineReport::retranslate()
{
    for (QLabel *l : m_labels)
        l->setText(tr(l->property("textKey").toByteArray().constData()));
    for (int i = 0; i < 4; ++i)
        m_reportType->setItemText(i, tr(kReportTypes[i]));
    for (int i = 0; i < 2; ++i)
        m_statistics->setItemText(i, tr(kStatistics[i]));
    m_query->setText(tr("K9736_Statistics"));
    m_table->setAccessibleName(tr("K9737_CountingReport"));
}

void SmartPassLineReport::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Passes every change event on to the base class as well.
    CommonWidget::changeEvent(event);
}

void SmartPassLineReport::initData()
{
    // Keeps the old selection and blocks signals, so refilling the list does not run the
    // channel-changed slot and clear the results.
    const int previous = m_channels->currentIndex();
    const QSignalBlocker block(m_channels);
    m_channels->clear();
    const int count = qBound(0, session().channelCount(), kMaxChannels);
    for (int c = 0; c < count; ++c)
        m_channels->addItem(QString::number(c + 1), c);
    // Keeps the old selection if it is still in range, otherwise picks the first channel, or -1
    // when there are none.
    m_channels->setCurrentIndex(previous >= 0 && previous < count ? previous : (count ? 0 : -1));
    // A query needs at least one channel and a non-zero device handle.
    m_query->setEnabled(count > 0 && deviceHandle());
}

void SmartPassLineReport::on_channelComboBox_currentIndexChanged(int)
{
    // Another channel's counts are not these.
    m_table->setRowCount(0);
    // Passing the empty vector makes the chart draw bare axes up to 1.
    m_values.clear();
    m_chart->setValues(m_values);
}

QString SmartPassLineReport::bucketLabel(int reportType, int index)
{
    // Guards the indexing of kBuckets and the name arrays; for example, weekly index 7 returns an
    // empty string.
    if (reportType < 0 || reportType > 3 || index < 0 || index >= kBuckets[reportType])
        return QString();
    switch (reportType) {
    case CZRPassLineReportCfg::Daily: {
        // Index 13 gives "13:00-14:00"; index 23 gives "23:00-00:00" because QTime::addSecs wraps
        // past midnight.
        const QTime start(index, 0);
        return QStringLiteral("%1-%2").arg(start.toString(QStringLiteral("HH:mm")),
                                          start.addSecs(3600).toString(QStringLiteral("HH:mm")));
    }
    case CZRPassLineReportCfg::Weekly: return tr(kWeekdays[index]);
    // Monthly and annual buckets are numbered from 1, so bucket 0 is "1".
    default: return QString::number(index + 1);
    }
}

void SmartPassLineReport::on_statisticsPushButton_clicked()
{
    // The combo data is clamped to the ranges of the arrays it indexes below.
    const int type = qBound(0, m_reportType->currentData().toInt(), 3);
    const int statistics = qBound(0, m_statistics->currentData().toInt(), 1);
    const QDate date = m_date->date();
    CZRPassLineReportCfg report(m_channels->currentData().toInt());
    report.SetDate(date.year(), date.month(), date.day());
    report.SetReportType(type);
    report.SetStatisticsType(statistics);
    report.removeAllPassLineData(statistics);
    m_query->setEnabled(false);
    // The same report object serves as both input and output. The button is disabled only around
    // the call and re-enabled whatever the result.
    const int rc = ZRDeviceIoControl(deviceHandle(), ZR_CMD_GET_PASSLINE_REPORT, &report, &report, kReportTimeoutMs);
    m_query->setEnabled(true);
    if (rc != ZR_OK) {
        // The last report stays as it was.
        showNote(m_note, tr("K9732_ReportFailed"));
        return;
    }
    // No more rows than the report type has buckets.
    const int n = qBound(0, report.getPassLineDataCount(statistics), kBuckets[type]);
    m_values.clear();
    m_table->setRowCount(n);
    // The headers follow the query: the bucket kind and the counted direction.
    m_table->setHorizontalHeaderLabels({tr(kBucketHeaders[type]), tr(kStatistics[statistics])});
    for (int i = 0; i < n; ++i) {
        const int value = report.getPassLineData(statistics, i);
        m_values << value;
        // setRowCount(n) above has already dropped any rows past n from an earlier, longer report.
        m_table->setItem(i, 0, new QTableWidgetItem(bucketLabel(type, i)));
        m_table->setItem(i, 1, new QTableWidgetItem(QString::number(value)));
    }
    // Success removes any earlier failure note.
    m_note->clear();
    paintXYCoordinate(type, statistics);
}

// Both arguments are unused; the chart derives its axis from the values alone.
void SmartPassLineReport::paintXYCoordinate(int, int)
{
    m_chart->setValues(m_values);
}
