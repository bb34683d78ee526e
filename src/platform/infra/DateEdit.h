#pragma once

#include <QDate>
#include <QDateEdit>

namespace INFRA {

// A date field with a calendar. With its validator on, only dates inside the range are taken;
// with it off, any date is (the range is remembered for when it is switched on again).
class DateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);
    ~DateEdit() override;

    void setRange(const QDate &minimum, const QDate &maximum);
    void setValidatorEnabled(bool enabled);
    bool isValidatorEnabled() const;

private:
    void applyRange();

    QDate m_minimum;
    QDate m_maximum;
    bool m_validator = true;
};

} // namespace INFRA
