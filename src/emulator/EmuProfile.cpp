/*
 * Turns profile JSON into a Profile, checking each field's type and range and giving a one-line
 * reason on failure. parseProfile reads the top-level fields, then one Reader for each nested
 * object, and checks all Readers together only after every field is read. Only then does it build
 * the right table from the channel count and read groups and accounts, because group rights are
 * resolved against that table. loadProfile maps a built-in name to its resource path, caps the
 * size and hands the text to parseProfile.
 */
#include "emulator/EmuProfile.h"

#include "emulator/EmuProfiles.h"
#include "sdk/config/CZRUserAuth.h"
#include "sdk/config/ZRUserRights.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace Emu {

namespace {

// Reads fields of one JSON object with range checks; the first problem wins.
class Reader
{
public:
    // The error pointer is written on the first failure, so it must outlive the Reader; several
    // Readers may share one string.
    Reader(const QJsonObject &obj, const QString &where, QString *error) : m_obj(obj), m_where(where), m_error(error) {}

    bool ok() const { return m_ok; }

    // A missing key yields the fallback with no error. A present value must be a whole JSON number
    // within min..max, so 3.5, "3" or 70000 against a max of 65535 each fail and return the
    // fallback.
    int number(const char *key, int min, int max, int fallback)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        const double d = v.toDouble(-1e300);
        // The range tests run before int(d), so the cast only ever sees values that fit an int;
        // the last test rejects fractions.
        if (!v.isDouble() || d < min || d > max || d != double(int(d)))
            return fail(key, QStringLiteral("a whole number in %1..%2").arg(min).arg(max)), fallback;
        return int(d);
    }

    QString text(const char *key, const QString &fallback = QString())
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        // The length limit counts UTF-16 code units of the QString, not bytes.
        if (!v.isString() || v.toString().size() > MaxProfileText)
            return fail(key, QStringLiteral("a text of at most %1 characters").arg(MaxProfileText)), fallback;
        return v.toString();
    }

    bool flag(const char *key)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (v.isUndefined())
            return false;
        if (!v.isBool())
            return fail(key, QStringLiteral("true or false")), false;
        return v.toBool();
    }

    // One bad element fails the whole list and yields an empty vector. The list may hold at most
    // four times MaxProfileEntries numbers.
    QVector<int> numbers(const char *key, int min, int max)
    {
        QVector<int> out;
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (v.isUndefined())
            return out;
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() > MaxProfileEntries * 4)
            return fail(key, QStringLiteral("a list of numbers")), out;
        for (const QJsonValue &e : a) {
            const double d = e.toDouble(-1e300);
            if (!e.isDouble() || d < min || d > max || d != double(int(d)))
                return fail(key, QStringLiteral("numbers in %1..%2").arg(min).arg(max)), QVector<int>();
            out << int(d);
        }
        return out;
    }

    // A missing key gives an empty object with no error, so a Reader built on it takes every
    // fallback.
    QJsonObject object(const char *key)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isObject())
            fail(key, QStringLiteral("an object"));
        return v.toObject();
    }

    QJsonArray array(const char *key)
    {
        const QJsonValue v = m_obj.value(QLatin1String(key));
        if (!v.isUndefined() && (!v.isArray() || v.toArray().size() > MaxProfileEntries))
            fail(key, QStringLiteral("a list of at most %1 entries").arg(MaxProfileEntries));
        return v.toArray();
    }

    // Only the first failure of this Reader is kept, for example: nvr channels: "analog" must be a
    // whole number in 0..65535.
    void fail(const char *key, const QString &what)
    {
        if (!m_ok)
            return;
        m_ok = false;
        *m_error = QStringLiteral("%1: \"%2\" must be %3").arg(m_where, QLatin1String(key), what);
    }

private:
    QJsonObject m_obj;
    QString m_where;
    QString *m_error;
    bool m_ok = true;
};

// The rights the device knows: every right of the table, the per-channel ones for its channels.
void readRightNames(Profile *p)
{
    p->rightNames = ZRRights::deviceRights(p->channelCount());
}

// A group's rights: "all", or a list of right numbers and names ("Account"; "Monitor_*" for a
// family's right of every channel).
QVector<int> groupRights(const QJsonValue &value, const Profile &p, const QString &where, QString *error)
{
    QVector<int> rights;
    if (value == QJsonValue(QStringLiteral("all"))) {
        for (const CZRRightInfo &ri : p.rightNames)
            rights << ri.GetNumber();
        return rights;
    }
    const QJsonArray list = value.toArray();
    if (!value.isUndefined() && (!value.isArray() || list.size() > MaxProfileEntries * 4)) {
        *error = where + QStringLiteral(": rights must be \"all\" or a list");
        return rights;
    }
    for (const QJsonValue &e : list) {
        // The -1 default makes any non-number fail the d >= 0 test.
        const double d = e.toDouble(-1);
        QVector<int> named;
        if (e.isDouble() && d >= 0 && d < ZRUSERAUTH_COUNT && d == double(int(d)))
            named << int(d);
        else if (e.isString())
            named = ZRRights::rightsNamed(e.toString().left(MaxProfileText), p.channelCount());
        // A family pattern ending in "_*" may match nothing, for example when no channel has that
        // right, and is then accepted as empty; any other name that resolves to nothing is an
        // error.
        if (named.isEmpty() && !(e.isString() && e.toString().endsWith(QLatin1String("_*")))) {
            *error = where + QStringLiteral(": unknown right %1").arg(e.isString() ? e.toString().left(64) : QString::number(d));
            return rights;
        }
        rights << named;
    }
    return rights;
}

// Groups are read before accounts so that each account can name an existing group. Account numbers
// default to their 1-based position, so the first account without a number gets 1.
bool readGroups(Reader &top, const QString &origin, Profile *p, QString *error)
{
    const QJsonArray groups = top.array("groups");
    for (const QJsonValue &gv : groups) {
        Reader r(gv.toObject(), origin + QStringLiteral(" group"), error);
        Group g;
        g.number = r.number("number", 0, 1000000, 0);
        g.name = r.text("name");
        QString rightsError;
        // Rights are resolved from the raw entry with their own error string, so a rights problem
        // is reported ahead of the Reader's own problems.
        g.rights = groupRights(gv.toObject().value(QLatin1String("rights")), *p, origin + QStringLiteral(" group"), &rightsError);
        if (!rightsError.isEmpty()) {
            *error = rightsError;
            return false;
        }
        // A non-object entry reads as an empty object, so the Reader sees only missing keys; this
        // test catches that case. A message the Reader already wrote is not replaced.
        if (!gv.isObject() || !r.ok()) {
            if (r.ok())
                *error = origin + QStringLiteral(": a group must be an object");
            return false;
        }
        p->groups << g;
    }
    const QJsonArray accounts = top.array("accounts");
    for (const QJsonValue &av : accounts) {
        Reader r(av.toObject(), origin + QStringLiteral(" account"), error);
        Account a;
        a.number = r.number("number", 0, 1000000, p->accounts.size() + 1);
        a.name = r.text("name");
        a.password = r.text("password");
        a.group = r.number("group", 0, 1000000, 0);
        if (!av.isObject() || !r.ok()) {
            if (r.ok())
                *error = origin + QStringLiteral(": an account must be an object");
            return false;
        }
        // Names must be non-empty and unique among the accounts read so far, and the group number
        // must match a group already read.
        if (a.name.isEmpty() || !p->findGroup(a.group) || p->findAccount(a.name)) {
            *error = origin + QStringLiteral(": account \"%1\" needs a unique name and an existing group").arg(a.name);
            return false;
        }
        p->accounts << a;
    }
    if (p->accounts.isEmpty()) {
        *error = origin + QStringLiteral(": the profile has no accounts");
        return false;
    }
    // top.ok() still carries any failure that top.array recorded for "groups" or "accounts".
    return top.ok();
}

} // namespace

// For example, 4 analog, 8 digital and 16 local channels give 16.
int Profile::channelCount() const
{
    return qMax(analogChannels + digitalChannels, localChannels);
}

// Exact, case-sensitive name match; the pointer points into accounts and holds only while that
// vector is unchanged.
const Account *Profile::findAccount(const QString &n) const
{
    for (const Account &a : accounts)
        if (a.name == n)
            return &a;
    return nullptr;
}

const Group *Profile::findGroup(int number) const
{
    for (const Group &g : groups)
        if (g.number == number)
            return &g;
    return nullptr;
}

bool isBuiltInProfile(const QString &name)
{
    // An empty name is never built in, whatever the resource list holds.
    return !name.isEmpty() && builtInProfiles().contains(name);
}

// *p is reset only after the text parses as a JSON object, so a syntax error leaves *p untouched;
// any later failure leaves a partly filled Profile.
bool parseProfile(const QByteArray &text, const QString &origin, Profile *p, QString *error)
{
    QJsonParseError perr{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &perr);
    if (perr.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: not JSON (%2 at offset %3)").arg(origin, perr.errorString()).arg(perr.offset);
        return false;
    }
    if (!doc.isObject()) {
        *error = origin + QStringLiteral(": the profile must be a JSON object");
        return false;
    }
    *p = Profile();
    p->json = doc.object();
    Reader r(p->json, origin, error);
    // The default name is everything before the last dot of origin, so "/tmp/my.dev.json" gives
    // "my.dev".
    p->name = r.text("name", QFileInfo(origin).completeBaseName());
    p->deviceType = r.number("deviceType", 0, 0x7FFFFFFF, 0);
    p->uvr = r.flag("uvr");
    p->model = r.text("model");
    p->serial = r.text("serial");
    p->firmware = r.text("firmware");

    Reader ch(r.object("channels"), origin + QStringLiteral(" channels"), error);
    p->analogChannels = ch.number("analog", 0, 0xFFFF, 0);
    p->digitalChannels = ch.number("digital", 0, 0xFFFF, 0);
    // The local count defaults to the analog count, so it is read after it.
    p->localChannels = ch.number("local", 0, 0xFFFF, p->analogChannels);
    Reader audio(r.object("audio"), origin + QStringLiteral(" audio"), error);
    p->audioIn = audio.number("in", 0, 255, 0);
    p->audioOut = audio.number("out", 0, 255, 0);
    Reader alarm(r.object("alarm"), origin + QStringLiteral(" alarm"), error);
    p->alarmIn = alarm.number("in", 0, 255, 0);
    p->alarmOut = alarm.number("out", 0, 255, 0);
    Reader versions(r.object("versions"), origin + QStringLiteral(" versions"), error);
    p->faceRecognitionVersion = versions.text("faceRecognition", QStringLiteral("0"));
    p->faceCaptureVersion = versions.text("faceCapture", QStringLiteral("0"));

    Reader ab(r.object("abilities"), origin + QStringLiteral(" abilities"), error);
    // The order of these five names fixes which index of abilities each family lands in.
    static const char *const families[5] = {"function", "custom", "web", "alarm", "smart"};
    for (int f = 0; f < 5; ++f)
        p->abilities[f] = ab.numbers(families[f], 0, 255);
    Reader fe(r.object("fisheye"), origin + QStringLiteral(" fisheye"), error);
    p->fishEyeChannels = fe.numbers("channels", 0, 0xFFFF);
    p->fishEyeFunctions = fe.numbers("functions", 0, 255);

    // Keys are parsed with base 0, so "0x1A" and "26" both mean command 26. Values must be
    // 0..600000 ms, and a fractional value is truncated. The first bad entry fails the top Reader
    // and stops the loop.
    const QJsonObject latency = r.object("latency");
    for (auto it = latency.begin(); it != latency.end(); ++it) {
        bool ok = false;
        const int code = it.key().toInt(&ok, 0);
        const double ms = it.value().toDouble(-1);
        if (!ok || ms < 0 || ms > 600000) {
            r.fail("latency", QStringLiteral("command codes mapped to 0..600000 ms"));
            break;
        }
        p->latencyMs.insert(code, int(ms));
    }
    // Each Reader's failure surfaces only here, after all fields have been tried.
    if (!(r.ok() && ch.ok() && audio.ok() && alarm.ok() && versions.ok() && ab.ok() && fe.ok()))
        return false;
    if (p->channelCount() == 0) {
        *error = origin + QStringLiteral(": the device has no channels");
        return false;
    }
    // Group rights refer to these names, so they are built before readGroups runs.
    readRightNames(p);
    return readGroups(r, origin, p, error);
}

// A string that equals a built-in name loads the resource ":/devices/<name>.json" even if a file
// of that name exists; any other string is a file path. The size is checked before reading, and
// the read itself is also capped. source is set only on success.
bool loadProfile(const QString &nameOrPath, Profile *out, QString *error)
{
    const bool builtIn = isBuiltInProfile(nameOrPath);
    const QString path = builtIn ? QStringLiteral(":/devices/%1.json").arg(nameOrPath) : nameOrPath;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot be read").arg(nameOrPath);
        return false;
    }
    if (f.size() > MaxProfileBytes) {
        *error = QStringLiteral("%1: larger than %2 bytes").arg(nameOrPath).arg(MaxProfileBytes);
        return false;
    }
    if (!parseProfile(f.read(MaxProfileBytes), nameOrPath, out, error))
        return false;
    out->source = nameOrPath;
    return true;
}

} // namespace Emu
