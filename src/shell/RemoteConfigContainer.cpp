#include "shell/RemoteConfigContainer.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
RemoteConfigContainer *g_container = nullptr;
}

RemoteConfigContainer *RemoteConfigContainer::create()
{
    if (!g_container)
        g_container = new RemoteConfigContainer;
    return g_container;
}

RemoteConfigContainer *RemoteConfigContainer::instance()
{
    return g_container;
}

RemoteConfigContainer::RemoteConfigContainer()
{
    setObjectName(QStringLiteral("RemoteConfigContainer"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("K6025_SystemInfo"), this));
    connect(this, &RemoteConfigContainer::initDataFinish, this, &RemoteConfigContainer::doInitDataFinish);
}

RemoteConfigContainer::~RemoteConfigContainer()
{
    g_container = nullptr;
}

void RemoteConfigContainer::initSession(const RemoteConfigLoginInfo *info)
{
    if (info)
        m_loginInfo = *info;
    QMutexLocker lock(&m_callbackLock);
    if (m_callback)
        m_callback(m_callbackUser, 10, 0, 0, 0);
}

void RemoteConfigContainer::setCallback(RemoteConfigCallback callback, uint64_t user)
{
    QMutexLocker lock(&m_callbackLock);
    m_callback = callback;
    m_callbackUser = user;
}

void RemoteConfigContainer::requestShow()
{
    emit initDataFinish();
}

void RemoteConfigContainer::closeDevice()
{
}

void RemoteConfigContainer::doInitDataFinish()
{
}
