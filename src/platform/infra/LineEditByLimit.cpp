/*
 * Implements the limits as a private QValidator whose fields the public setters write directly;
 * each setter then emits changed() so the line edit revalidates. Validation checks length first,
 * then digits, then the range. Text that more typing could still bring into range is Intermediate.
 */
#include "infra/LineEditByLimit.h"

#include <QValidator>

#include <limits>

class LineEditByLimit::Validator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        if (!lengthFits(input))
            return Invalid;
        // A set range implies digits only; a leading minus is allowed only when the range reaches
        // below zero.
        if (onlyDigits || hasRange()) {
            for (int i = 0; i < input.size(); ++i) {
                const QChar c = input.at(i);
                const bool sign = i == 0 && c == QLatin1Char('-') && hasRange() && min < 0;
                if (!sign && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
                    return Invalid;
            }
        }
        if (!hasRange())
            return Acceptable;
        if (input.isEmpty() || input == QLatin1String("-"))
            return Intermediate;
        bool ok = false;
        const qlonglong v = input.toLongLong(&ok);
        // Twelve characters is far beyond any int and keeps v * 10 clear of overflow in the checks
        // below.
        if (!ok || input.size() > 12)
            return Invalid;
        if (v >= min && v <= max)
            return Acceptable;
        // More digits move the value away from zero: only a value still nearer zero than the
        // range may grow into it.
        if (v > max && v >= 0)
            return Invalid;
        if (v < min && v < 0)
            return Invalid;
        // With range 100..150, "2" may still become 120 (20 ≤ 150), so it is Intermediate, but
        // "20" can only become 200-209 (200 > 150), so it is Invalid.
        if (v >= 0 && v < min)
            return v * 10 <= max ? Intermediate : Invalid;
        // This case is a negative v above a negative max: for -50..-10, "-3" gives -30 ≥ -50, so
        // it may still grow into range.
        return v * 10 >= min ? Intermediate : Invalid;
    }

    void fixup(QString &input) const override
    {
        // Clamps a parsed value into range, so 500 becomes 150 for 100..150; text that does not
        // parse is left as it is.
        if (!hasRange() || input.isEmpty())
            return;
        bool ok = false;
        const qlonglong v = input.toLongLong(&ok);
        if (ok)
            input = QString::number(qBound<qlonglong>(min, v, max));
    }

    bool lengthFits(const QString &input) const
    {
        if (length <= 0)
            return true;
        // In bytes, "abé" counts 4, because é takes two bytes in UTF-8.
        const int used = unit == LengthUnit::Utf8Bytes ? input.toUtf8().size() : input.size();
        return used <= length;
    }

    bool hasRange() const { return min <= max; }

    // min above max marks no range, so a fresh edit has none.
    int min = 1;
    int max = 0;
    int length = 0;
    LengthUnit unit = LengthUnit::Characters;
    bool onlyDigits = false;
};

LineEditByLimit::LineEditByLimit(QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new Validator(this))
{
    setValidator(m_validator);
}

LineEditByLimit::~LineEditByLimit() = default;

void LineEditByLimit::setRange(int min, int max)
{
    m_validator->min = min;
    m_validator->max = max;
    emit m_validator->changed();
}

bool LineEditByLimit::hasRange() const
{
    return m_validator->hasRange();
}

int LineEditByLimit::minimum() const
{
    return m_validator->min;
}

int LineEditByLimit::maximum() const
{
    return m_validator->max;
}

void LineEditByLimit::setCharLength(int length, LengthUnit unit)
{
    m_validator->length = qMax(0, length);
    m_validator->unit = unit;
    // Characters can also be held by the line edit itself, which then stops typing at the end.
    setMaxLength(unit == LengthUnit::Characters && length > 0 ? length : 32767);
    emit m_validator->changed();
}

int LineEditByLimit::charLength() const
{
    return m_validator->length;
}

LineEditByLimit::LengthUnit LineEditByLimit::lengthUnit() const
{
    return m_validator->unit;
}

void LineEditByLimit::setOnlyNumChar(bool onlyDigits)
{
    m_validator->onlyDigits = onlyDigits;
    emit m_validator->changed();
}

bool LineEditByLimit::isOnlyNumChar() const
{
    return m_validator->onlyDigits;
}

int LineEditByLimit::value() const
{
    return text().toInt();
}

void LineEditByLimit::setValue(int value)
{
    setText(QString::number(value));
}

bool LineEditByLimit::isValid() const
{
    QString copy = text();
    int pos = 0;
    // validate takes the text by non-const reference, so a copy is checked.
    return m_validator->validate(copy, pos) == QValidator::Acceptable;
}
