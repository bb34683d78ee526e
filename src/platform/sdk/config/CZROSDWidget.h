#pragma once

#include <QString>

// The coordinates a device gives its titles and masks in: the whole picture spans 0..Width by
// 0..Height, whatever the size of the stream.
namespace ZRPictureSpace {
constexpr int Width = 704;
constexpr int Height = 576;
} // namespace ZRPictureSpace

// A rectangle by its edges in picture coordinates; right and bottom are the far edges
// (width = right - left).
struct CZRPosition
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Within 0..width by 0..height and not empty in either direction.
    bool IsDrawable(int spaceWidth = ZRPictureSpace::Width, int spaceHeight = ZRPictureSpace::Height) const
    {
        return left >= 0 && top >= 0 && left < right && top < bottom && right <= spaceWidth && bottom <= spaceHeight;
    }
    QString Text() const;
    bool operator==(const CZRPosition &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CZRPosition &o) const { return !(*this == o); }
};

// One area drawn on a channel's picture (a privacy mask): where it lies, its kind and whether
// it counts.
class CZROSDWidget
{
public:
    enum Kind : int { Rectangle = 1 };

    const CZRPosition &GetPosition() const { return m_position; }
    void SetPosition(const CZRPosition &position) { m_position = position; }
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    bool IsValid() const { return m_valid; }
    void SetValid(bool valid) { m_valid = valid; }

    bool operator==(const CZROSDWidget &o) const
    {
        return m_position == o.m_position && m_kind == o.m_kind && m_valid == o.m_valid;
    }
    bool operator!=(const CZROSDWidget &o) const { return !(*this == o); }

private:
    CZRPosition m_position;
    int m_kind = Rectangle;
    bool m_valid = false;
};
