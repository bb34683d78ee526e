#pragma once

#include "sdk/config/CZRRightInfo.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVector>

namespace Emu {

// One account of an emulated device. The password is profile data, held only to check a login.
struct Account
{
    int number = 0;
    QString name;
    QString password;
    int group = 0;
};

struct Group
{
    int number = 0;
    QString name;
    QVector<int> rights;
};

// An emulated device as a profile file describes it (resources/devices/*.json).
// Fields later features need are read from `json` by their own handlers.
struct Profile
{
    QString name;   // "nvr", or the file's base name
    QString source; // the built-in name or the file path it was loaded from
    int deviceType = 0;
    bool uvr = false;
    QString model, serial, firmware;
    int localChannels = 0, analogChannels = 0, digitalChannels = 0;
    int audioIn = 0, audioOut = 0, alarmIn = 0, alarmOut = 0;
    QString faceRecognitionVersion = QStringLiteral("0"), faceCaptureVersion = QStringLiteral("0");
    QVector<int> abilities[5];       // per ZRAbilityFamily
    QVector<int> fishEyeChannels;    // channels that are fish-eye lenses
    QVector<int> fishEyeFunctions;   // functions shown on them (command 185 answers 1)
    QVector<CZRRightInfo> rightNames;
    QVector<Group> groups;
    QVector<Account> accounts;
    QHash<int, int> latencyMs;       // per command code
    QJsonObject json;                // the whole file

    int channelCount() const; // analog + digital, at least the local count
    const Account *findAccount(const QString &name) const;
    const Group *findGroup(int number) const;
};

// Limits that keep a hostile profile file from exhausting memory.
constexpr qint64 MaxProfileBytes = 1024 * 1024;
constexpr int MaxProfileText = 1024;
constexpr int MaxProfileEntries = 256;

// Loads a built-in profile by name, or a profile file by path. On failure returns false and a
// one-line reason in *error (never a crash, whatever the file holds).
bool loadProfile(const QString &nameOrPath, Profile *out, QString *error);
// Parses profile text; `origin` names it in error messages.
bool parseProfile(const QByteArray &text, const QString &origin, Profile *out, QString *error);
// True when `name` is a built-in profile.
bool isBuiltInProfile(const QString &name);

} // namespace Emu
