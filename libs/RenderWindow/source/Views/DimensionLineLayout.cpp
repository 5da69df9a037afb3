#include "Views/DimensionLineLayout.h"

#include "Utilities/FractionEntry.h"

#include <cmath>
#include <cstdio>

namespace render::DimensionLineLayout {

namespace {

// Projected ends at most this far apart count as one screen line.
constexpr float kSamePixel = 1.0f;
constexpr float kLeastOffsetShare = 0.001f;

float safeDivide(float value, float by)
{
    return by != 0.0f ? value / by : 0.0f;
}

DimensionItem::LineOrientation drawnOrientation(const Ogre::Vector2& a, const Ogre::Vector2& b,
                                                DimensionItem::LineOrientation orientation)
{
    if (orientation == DimensionItem::LO_HORIZONTAL)
        return std::abs(a.x - b.x) <= kSamePixel ? DimensionItem::LO_VERTICAL : DimensionItem::LO_HORIZONTAL;
    if (orientation == DimensionItem::LO_VERTICAL)
        return std::abs(a.y - b.y) <= kSamePixel ? DimensionItem::LO_HORIZONTAL : DimensionItem::LO_VERTICAL;
    return DimensionItem::LO_ALIGNED;
}

} // namespace

Drawn layOut(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& u,
             DimensionItem::LineOrientation orientation, float offset)
{
    const float length = std::sqrt(std::pow(safeDivide(a.x - b.x, u.x), 2.0f) + std::pow(safeDivide(a.y - b.y, u.y), 2.0f));
    const float least = kLeastOffsetShare * length;
    const float o = std::abs(offset) < least ? least : offset;
    Drawn drawn;
    drawn.orientation = drawnOrientation(a, b, orientation);
    Ogre::Vector2 d;
    switch (drawn.orientation) {
    case DimensionItem::LO_HORIZONTAL: {
        const float mid = (a.y + b.y) / 2;
        drawn.firstEnd = {a.x, mid + o * u.y};
        drawn.secondEnd = {b.x, mid + o * u.y};
        d = {0, u.y};
        break;
    }
    case DimensionItem::LO_VERTICAL: {
        const float mid = (a.x + b.x) / 2;
        drawn.firstEnd = {mid + o * u.x, a.y};
        drawn.secondEnd = {mid + o * u.x, b.y};
        d = {u.x, 0};
        break;
    }
    default: {
        Ogre::Vector2 n(u.y * (a.y - b.y), u.x * (b.x - a.x));
        if (n.length() > 0)
            n.normalise();
        d = {n.x * u.x, n.y * u.y};
        drawn.firstEnd = a + d * o;
        drawn.secondEnd = b + d * o;
        break;
    }
    }
    drawn.offsetDirection = d.length() > 0 ? d.normalisedCopy() : d;
    return drawn;
}

float findProjectedLength(const DimensionItem& item, DimensionItem::LineOrientation orientation,
                          View::ViewType viewType)
{
    const Ogre::Vector3 delta = item.points[1] - item.points[0];
    // Horizontal and vertical model axes of the view pair.
    int across = 0;
    int up = 2;
    if (viewType == View::VT_TOP || viewType == View::VT_BOTTOM)
        up = 1;
    else if (viewType == View::VT_LEFT || viewType == View::VT_RIGHT)
        across = 1;
    switch (orientation) {
    case DimensionItem::LO_HORIZONTAL:
        return std::abs(delta[across]);
    case DimensionItem::LO_VERTICAL:
        return std::abs(delta[up]);
    default:
        return std::sqrt(delta[across] * delta[across] + delta[up] * delta[up]);
    }
}

std::string lengthLabel(float length, bool fractions)
{
    if (fractions)
        return Utilities::FractionEntry::imperialTextOfSingle(length).toStdString();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", double(length));
    std::string text(buffer);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace render::DimensionLineLayout
