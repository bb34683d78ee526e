#pragma once

#include <QLineEdit>

// A line edit that accepts only what fits: an integer range, a maximum length and digits only,
// each on its own or together. The length counts characters, or UTF-8 bytes for device fields
// whose size is counted in bytes. setText() from code is not filtered: check isValid().
class LineEditByLimit : public QLineEdit
{
    Q_OBJECT
public:
    enum class LengthUnit
    {
        Characters,
        Utf8Bytes,
    };

    explicit LineEditByLimit(QWidget *parent = nullptr);
    ~LineEditByLimit() override;

    // An integer between min and max (digits, a minus sign when min < 0). min > max removes it.
    void setRange(int min, int max);
    bool hasRange() const;
    int minimum() const;
    int maximum() const;

    // 0 or less removes the limit.
    void setCharLength(int length, LengthUnit unit = LengthUnit::Characters);
    int charLength() const;
    LengthUnit lengthUnit() const;

    void setOnlyNumChar(bool onlyDigits);
    bool isOnlyNumChar() const;

    // The integer shown, 0 when there is none.
    int value() const;
    void setValue(int value);
    // The text meets every limit (an empty text meets none when a range is set).
    bool isValid() const;

private:
    class Validator;
    Validator *m_validator;
};
