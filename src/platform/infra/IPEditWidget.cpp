/*
 * Edits an IPv4 address in four line edits that share one octet validator. Typing three digits or
 * a dot moves focus right, and Backspace at a field's start moves focus left. Each user edit emits
 * textchanged. Programmatic changes go through setOctets, which sets m_setting to mute the
 * per-field signal and emits a single textchanged only if the joined text differs.
 */
#include "infra/IPEditWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace INFRA {

namespace {
// 0-255 with at most three digits.
const QRegularExpression &octetPattern()
{
    // The trailing ? lets an empty field validate, so a user can clear an octet while typing;
    // setText rejects empty parts itself. A leading zero such as "099" also matches.
    static const QRegularExpression pattern(QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|0?[0-9]?[0-9])?$"));
    return pattern;
}
} // namespace

IPEditWidget::IPEditWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("infraIPEdit"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *validator = new QRegularExpressionValidator(octetPattern(), this);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            auto *dot = new QLabel(QStringLiteral("."), this);
            dot->setAlignment(Qt::AlignCenter);
            row->addWidget(dot);
        }
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("octet%1").arg(i));
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(3);
        field->setValidator(validator);
        field->installEventFilter(this);
        row->addWidget(field, 1);
        m_fields[size_t(i)] = field;
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString &text) {
            // A full octet moves on, as typing an address naturally does.
            if (text.size() == 3 && i < 3) {
                m_fields[size_t(i + 1)]->setFocus();
                m_fields[size_t(i + 1)]->selectAll();
            }
        });
        // Muted while setOctets writes the fields, which would otherwise emit up to four
        // intermediate texts.
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!m_setting)
                emit textchanged(text());
        });
    }
    setFocusProxy(m_fields[0]);
}

IPEditWidget::~IPEditWidget() = default;

void IPEditWidget::setText(const QString &address)
{
    const QStringList parts = address.trimmed().split(QLatin1Char('.'));
    std::array<QString, 4> octets;
    if (parts.size() == 4) {
        for (int i = 0; i < 4; ++i) {
            const QString &part = parts.at(i);
            const QRegularExpressionMatch match = octetPattern().match(part);
            // One bad part, such as "256" or the empty part in "1..2.3", clears the whole address
            // rather than keeping the good octets.
            if (part.isEmpty() || !match.hasMatch())
                return setOctets({});
            octets[size_t(i)] = QString::number(part.toInt());
        }
    }
    setOctets(octets);
}

QString IPEditWidget::text() const
{
    if (isEmpty())
        return QString();
    QStringList parts;
    for (const QLineEdit *field : m_fields)
        parts << field->text();
    return parts.join(QLatin1Char('.'));
}

void IPEditWidget::setValue(quint32 address)
{
    setOctets({QString::number((address >> 24) & 0xff), QString::number((address >> 16) & 0xff),
               QString::number((address >> 8) & 0xff), QString::number(address & 0xff)});
}

quint32 IPEditWidget::value() const
{
    quint32 address = 0;
    for (const QLineEdit *field : m_fields)
        address = (address << 8) | (quint32(field->text().toUInt()) & 0xff);
    return address;
}

bool IPEditWidget::isValid() const
{
    for (const QLineEdit *field : m_fields) {
        if (field->text().isEmpty())
            return false;
    }
    return true;
}

bool IPEditWidget::isEmpty() const
{
    for (const QLineEdit *field : m_fields) {
        if (!field->text().isEmpty())
            return false;
    }
    return true;
}

void IPEditWidget::clear()
{
    setOctets({});
}

void IPEditWidget::setReadOnly(bool readOnly)
{
    for (QLineEdit *field : m_fields)
        field->setReadOnly(readOnly);
}

void IPEditWidget::setOctets(const std::array<QString, 4> &octets)
{
    // Comparing before and after means a call that changes nothing emits nothing.
    const QString before = text();
    m_setting = true;
    for (size_t i = 0; i < 4; ++i)
        m_fields[i]->setText(octets[i]);
    m_setting = false;
    const QString after = text();
    if (after != before)
        emit textchanged(after);
}

int IPEditWidget::indexOf(QObject *field) const
{
    for (int i = 0; i < 4; ++i) {
        if (m_fields[size_t(i)] == field)
            return i;
    }
    return -1;
}

bool IPEditWidget::eventFilter(QObject *watched, QEvent *event)
{
    const int i = indexOf(watched);
    if (i >= 0 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        QLineEdit *field = m_fields[size_t(i)];
        const bool dot = key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma;
        // The jump needs something in the field to finish, and it cannot happen from the last
        // field. Returning true keeps the dot itself out of the field.
        if (dot && i < 3 && !field->text().isEmpty()) {
            m_fields[size_t(i + 1)]->setFocus();
            m_fields[size_t(i + 1)]->selectAll();
            return true;
        }
        // This only happens with the caret at the start and nothing selected, so ordinary deletion
        // inside a field is untouched. The key is consumed, so it moves the caret to the previous
        // field's end without deleting anything there.
        if (key->key() == Qt::Key_Backspace && i > 0 && field->cursorPosition() == 0 && !field->hasSelectedText()) {
            m_fields[size_t(i - 1)]->setFocus();
            m_fields[size_t(i - 1)]->end(false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace INFRA
