#pragma once

#include <QString>

// The label of a picture size, e.g. "1920x1080(1080P)"; with withSize false only the name
// ("1080P"), or "WxH" when the size has no name. A pair not in the table is looked up swapped
// (portrait streams), then shown as "WxH". frameMode picks among the 4M variants (0, 1, 2).
QString ResolutionLabel(int width, int height, int frameMode = 0, bool withSize = true);
