/*
 * Turns picture sizes into the names operators know them by, and device resolution type numbers
 * into sizes and labels. ResolutionLabel asks lookup for the pair, then for the swapped pair.
 * lookup tries two special cases before it scans kResolutionRows. The type table feeds
 * ResolutionTypeSize, whose size ResolutionTypeLabel passes on to ResolutionLabel. Only the
 * 960-wide half-width case reads a file: custom.ini in the working directory, opened on each call.
 */
#include "shell/ResolutionLabel.h"

#include <QDir>
#include <QSettings>

#include <initializer_list>

namespace {

// One table row. A size matches when its width is any of widths and its height any of heights, so
// 704x576 and 720x480 both match the D1 row.
struct ResolutionRow
{
    std::initializer_list<int> widths;
    std::initializer_list<int> heights;
    const char *name; // null: no name
};

// The names the operator knows picture sizes by.
const ResolutionRow kResolutionRows[] = {
    {{1920}, {1080}, "1080P"},
    {{1920}, {1200}, "WUXGA"},
    {{1920}, {2160}, "8M Lite"},
    {{960}, {480, 576}, "960H"},
    {{1280}, {720}, "720P"},
    {{1280}, {800}, "WXGA"},
    {{1280}, {1024}, "SXGA"},
    {{1280}, {960}, "960P"},
    {{1280}, {1440}, "4M Lite"},
    {{1280}, {1944}, "5M Lite"},
    {{704, 720}, {480, 576}, "D1"},
    {{704, 720}, {240, 288}, "BCIF"},
    {{352}, {480, 576}, "HD1"},
    {{352}, {240, 288}, "CIF"},
    {{176}, {120, 144}, "QCIF"},
    {{640}, {480}, "VGA"},
    {{640}, {1440}, "4MP LiteS"},
    {{640}, {1944}, "5MP LiteS"},
    {{320}, {240}, "QVGA"},
    {{480}, {480}, nullptr},
    {{160}, {128}, "QQVGA"},
    {{800}, {592}, "SVGA"},
    {{1024}, {768}, "XVGA"},
    {{1600}, {1200}, "UXGA"},
    {{1600}, {1024}, "WSXGA"},
    {{2048}, {1536}, "3M"},
    {{2592}, {1520}, "4M(4:3)"},
    {{2592}, {1944, 2048}, "5M(4:3)"},
    {{2304}, {1728}, "4M(4:3)"},
    {{2880}, {1620}, "5M(16:9)"},
    {{3072}, {1728}, "5M"},
    {{3200}, {1800}, "6M"},
    {{3840}, {2160}, "8M"},
    {{3520}, {2160}, "8M"},
    {{1760}, {2160}, "8M Lite"},
    {{4096}, {2160}, "4K"},
    {{4000}, {3000}, "12M"},
    {{1472}, {1656}, "5M Lite(16:9)"},
};

bool contains(std::initializer_list<int> list, int value)
{
    for (int v : list)
        if (v == value)
            return true;
    return false;
}

// The half-width 1080 format goes by different names on different sites: the client's custom.ini
// names it, "1080N" otherwise.
QString halfWidth1080Name()
{
    // The path is relative to the process's current directory and the file is opened anew on each
    // call; with no file or no key the "1080N" default is returned.
    QSettings custom(QDir::currentPath() + QStringLiteral("/custom.ini"), QSettings::IniFormat);
    custom.setIniCodec("UTF8");
    return custom.value(QStringLiteral("Resolution/960x1080"), QStringLiteral("1080N")).toString();
}

// Returns true with the name (empty for a size without one) when the pair is known.
bool lookup(int width, int height, int frameMode, QString *name)
{
    // Heights 1080 and 1088 both take the half-width name.
    if (width == 960 && (height == 1080 || height == 1088)) {
        *name = halfWidth1080Name();
        return true;
    }
    if ((width == 2560 && height == 1440) || (width == 2688 && height == 1520)) {
        // Example: frameMode 2 gives "4M(RT)"; a mode of 5 or -1 falls back to index 0,
        // "4M(16:9)".
        static const char *const modes[] = {"4M(16:9)", "4M(NRT)", "4M(RT)"};
        *name = QString::fromLatin1(modes[frameMode >= 0 && frameMode <= 2 ? frameMode : 0]);
        return true;
    }
    // Rows are tried in order and the first match wins, so a size listed twice takes the earlier
    // row's name.
    for (const ResolutionRow &row : kResolutionRows) {
        if (contains(row.widths, width) && contains(row.heights, height)) {
            *name = row.name ? QString::fromLatin1(row.name) : QString();
            return true;
        }
    }
    return false;
}

} // namespace

QString ResolutionLabel(int width, int height, int frameMode, bool withSize)
{
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    QString name;
    // Example: 1080x1920 misses, the swapped 1920x1080 matches "1080P", and the label keeps the
    // caller's order, "1080x1920(1080P)". A pair found unswapped is never tried swapped, so
    // 480x480, whose row has no name, ends as "480x480".
    if (!lookup(width, height, frameMode, &name) && !lookup(height, width, frameMode, &name))
        return size;
    if (name.isEmpty())
        return size;
    return withSize ? QStringLiteral("%1(%2)").arg(size, name) : name;
}

namespace {

struct TypeSize
{
    int type;
    int width;
    int height;
};

// The device's resolution types and their sizes: 0..31 fit the offer mask a record carries;
// 47 is the wide sensor's stored size.
const TypeSize kResolutionTypes[] = {
    {0, 176, 144},   {1, 352, 288},   {2, 704, 288},   {3, 352, 576},   {4, 704, 576},   {5, 960, 576},
    {6, 320, 240},   {7, 640, 480},   {8, 800, 592},   {9, 1024, 768},  {10, 1280, 720}, {11, 1280, 960},
    {12, 1280, 1024}, {13, 1600, 1200}, {14, 1920, 1080}, {15, 960, 1080}, {16, 2048, 1536}, {17, 2560, 1440},
    {18, 2592, 1520}, {19, 2592, 1944}, {20, 3072, 1728}, {21, 3200, 1800}, {22, 3840, 2160}, {23, 4096, 2160},
    {24, 4000, 3000}, {25, 1280, 1440}, {26, 1920, 2160}, {27, 2880, 1620}, {28, 2688, 1520}, {29, 1920, 1200},
    {30, 1280, 800}, {31, 1600, 1024}, {47, 5120, 1440},
};

} // namespace

QSize ResolutionTypeSize(int type)
{
    // Linear scan; a type absent from the table, such as 32 through 46, gives QSize(), which
    // isValid reports false.
    for (const TypeSize &row : kResolutionTypes)
        if (row.type == type)
            return QSize(row.width, row.height);
    return QSize();
}

QString ResolutionTypeLabel(int type)
{
    const QSize size = ResolutionTypeSize(type);
    // Uses frameMode 0 and withSize true: type 17 (2560x1440) gives "2560x1440(4M(16:9))".
    return size.isValid() ? ResolutionLabel(size.width(), size.height()) : QString();
}
