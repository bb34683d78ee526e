#pragma once

#include <QWidget>

#include <array>

class QLineEdit;

namespace INFRA {

// An IPv4 address as four octet fields of 0-255. An address with an empty octet is not valid;
// text() then still shows what was typed ("192.168..") and is empty only when nothing is.
class IPEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit IPEditWidget(QWidget *parent = nullptr);
    ~IPEditWidget() override;

    // A text that is not a dotted address of four octets clears every field.
    void setText(const QString &address);
    QString text() const;
    // Host order: the first octet is the most significant byte.
    void setValue(quint32 address);
    quint32 value() const;
    bool isValid() const;
    bool isEmpty() const;
    void clear();
    void setReadOnly(bool readOnly);

signals:
    void textchanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setOctets(const std::array<QString, 4> &octets);
    int indexOf(QObject *field) const;

    std::array<QLineEdit *, 4> m_fields{};
    bool m_setting = false;
};

} // namespace INFRA
