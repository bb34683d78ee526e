#include "shell/CommonWidget.h"

CommonWidget::CommonWidget(QWidget *parent)
    : QWidget(parent)
{
    connect(this, &CommonWidget::notePreview, this, &CommonWidget::doPreview);
}

CommonWidget::~CommonWidget() = default;

void CommonWidget::doPreview(int channel, bool enable)
{
    Q_UNUSED(channel)
    if (!m_previewPanel || !enable)
        return;
}
