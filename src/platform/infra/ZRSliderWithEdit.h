#pragma once

#include <QPointer>
#include <QSlider>

class QLineEdit;

// A slider with a number edit bound to it: moving one moves the other. The edit takes the
// slider's range; a number typed outside it is brought back into the range when committed, and
// an edit left empty shows the slider's value again.
class ZRSliderWithEdit : public QSlider
{
    Q_OBJECT
public:
    explicit ZRSliderWithEdit(QWidget *parent = nullptr);
    ~ZRSliderWithEdit() override;

    // The edit usually comes from the same form; a LineEditByLimit also gets the range.
    void setBoundEdit(QLineEdit *edit);
    QLineEdit *boundEdit() const;
    void setSliderAndEditVisible(bool visible);
    void setSliderAndEditEnabled(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncEdit();
    void commitEdit();

    QPointer<QLineEdit> m_edit;
};
