#pragma once

#include <QLibrary>
#include <QString>

#include <cstdint>

struct RemoteConfigLoginInfo;

// The module as a client sees it: a library file and five resolved entry points.
class ModuleLibrary
{
public:
    using CreateFn = intptr_t (*)();
    using InitFn = bool (*)(const RemoteConfigLoginInfo *);
    using CallbackFn = int (*)(uint64_t, int32_t, int32_t, int32_t, int64_t);
    using SetCallbackFn = int32_t (*)(CallbackFn, uint64_t);
    using ShowFn = int32_t (*)();
    using CloseFn = int32_t (*)();

    // Loads the library by file name and resolves every entry point; false with errorString() set.
    bool load(const QString &fileName);
    QString errorString() const { return m_error; }

    CreateFn create = nullptr;
    InitFn init = nullptr;
    SetCallbackFn setCallback = nullptr;
    ShowFn show = nullptr;
    CloseFn close = nullptr;

    static QString defaultFileName();

private:
    QLibrary m_library;
    QString m_error;
};
