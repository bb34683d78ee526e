/*
 * A calendar-popup date field in year-month-day form whose stored range is applied only while its
 * validator is on.
 */
#include "infra/DateEdit.h"

namespace INFRA {

DateEdit::DateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

DateEdit::~DateEdit() = default;

void DateEdit::setRange(const QDate &minimum, const QDate &maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    applyRange();
}

void DateEdit::setValidatorEnabled(bool enabled)
{
    m_validator = enabled;
    applyRange();
}

bool DateEdit::isValidatorEnabled() const
{
    return m_validator;
}

void DateEdit::applyRange()
{
    // A range with an invalid end, or with its minimum after its maximum, clears both limits just
    // as a switched-off validator does.
    if (m_validator && m_minimum.isValid() && m_maximum.isValid() && m_minimum <= m_maximum) {
        setDateRange(m_minimum, m_maximum);
    } else {
        clearMinimumDate();
        clearMaximumDate();
    }
}

} // namespace INFRA
