#pragma once

#include <QString>

// The picture quality levels a device numbers 0 (lowest) to 5 (best), named as every page that
// offers them names them.
constexpr int PictureQualityCount = 6;

// The level's name; empty outside 0..5.
QString PictureQualityText(int level);
