#pragma once

// An inclusive integer range of a device field. The value class declares it once; the page's
// validator and range text and the emulated device's check all use that one declaration.
struct ZRRange
{
    int min;
    int max;
    constexpr bool contains(int v) const { return v >= min && v <= max; }
};
