#pragma once

#include <QSize>
#include <QString>

// The label of a picture size, e.g. "1920x1080(1080P)"; with withSize false only the name
// ("1080P"), or "WxH" when the size has no name. A pair not in the table is looked up swapped
// (portrait streams), then shown as "WxH". frameMode picks among the 4M variants (0, 1, 2).
QString ResolutionLabel(int width, int height, int frameMode = 0, bool withSize = true);

// Devices that number their picture sizes (the snapshot record) use these resolution types.
// The size of a type, or an empty size for a type the table does not know.
QSize ResolutionTypeSize(int type);
// The label of a type's size (as ResolutionLabel names it); empty for an unknown type.
QString ResolutionTypeLabel(int type);
