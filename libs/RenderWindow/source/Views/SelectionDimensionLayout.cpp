/*
 * Turns the two corners of an object's box into the dimension lines and label texts of an
 * orthographic view. build picks the axes by view type, and make assembles each dimension as two
 * lines that start at zero on the measured axis and end at the near and the far corner.
 * shiftSecondLine and labelBox expect those points after projection to view pixels, because the
 * gap is in pixels and depth no longer counts.
 */
#include "Views/SelectionDimensionLayout.h"

#include "View.h"

#include <cmath>

namespace render::SelectionDimensionLayout {

namespace {

struct Text
{
    const char* prefix;
    float value;
    Ogre::ColourValue colour;
};

DimensionInfo make(bool vertical, const std::array<Text, 3>& texts, const std::array<Ogre::Vector3, 4>& points,
                   const Placement& placement, bool imperial)
{
    DimensionInfo info;
    info.vertical = vertical;
    // A rotated object keeps only the first line, and its label stays empty. The point count of
    // two is also what makes shiftSecondLine leave it alone.
    if (placement.rotated) {
        info.points = {points[0], points[1]};
        return info;
    }
    info.points.assign(points.begin(), points.end());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        LabelItem item;
        item.text = texts[i].prefix + dimFormat(imperial, texts[i].value);
        item.colour = texts[i].colour;
        // A vertical dimension spreads its three texts over label entries 0 to 2, one each; a
        // horizontal one collects all three in entry 0.
        info.label[vertical ? i : 0].push_back(item);
    }
    return info;
}

} // namespace

std::vector<DimensionInfo> build(int viewType, const Placement& placement, bool imperial)
{
    const Ogre::Vector3& P = placement.nearCorner;
    const Ogre::Vector3& Q = placement.farCorner;
    const Ogre::Vector3& O = placement.absoluteShift;
    const Ogre::ColourValue black = Ogre::ColourValue::Black;
    const Ogre::ColourValue red = Ogre::ColourValue::Red;
    const Ogre::ColourValue blue = Ogre::ColourValue::Blue;
    // The shift moves the two edge values but not the size between them: P.x = 100, Q.x = 400 and
    // O.x = 50 give L = 150, W = 300 and R = 450.
    const std::array<Text, 3> across{{{"L = ", P.x + O.x, black}, {"W = ", std::abs(P.x - Q.x), red},
                                      {"R = ", Q.x + O.x, black}}};
    const std::array<Text, 3> up{{{"T = ", Q.y + O.y, black}, {"H = ", std::abs(Q.y - P.y), red},
                                  {"B = ", P.y + O.y, black}}};
    const std::array<Text, 3> depth{{{"F = ", P.z + O.z, black}, {"D = ", std::abs(Q.z - P.z), blue},
                                     {"B = ", Q.z + O.z, black}}};
    // Both lines start at y = 0, so they overlap until shiftSecondLine separates them: P.y = 100
    // and Q.y = 350 give one line from 0 to 100 and one from 0 to 350.
    const std::array<Ogre::Vector3, 4> upPoints{
            {{P.x, 0, P.z}, {P.x, P.y, P.z}, {P.x, 0, P.z}, {P.x, Q.y, P.z}}};
    const std::array<Ogre::Vector3, 4> acrossPoints{
            {{0, Q.y, P.z}, {P.x, Q.y, P.z}, {0, Q.y, P.z}, {Q.x, Q.y, P.z}}};
    switch (viewType) {
    case View::VT_BACK:
    case View::VT_FRONT:
        return {make(true, up, upPoints, placement, imperial), make(false, across, acrossPoints, placement, imperial)};
    case View::VT_TOP:
    case View::VT_BOTTOM:
        return {make(true, depth, {{{P.x, 0, 0}, {P.x, 0, P.z}, {P.x, 0, 0}, {P.x, 0, Q.z}}}, placement, imperial),
                make(false, across, acrossPoints, placement, imperial)};
    case View::VT_LEFT:
    case View::VT_RIGHT:
        return {make(true, up, upPoints, placement, imperial),
                make(false, depth, {{{0, Q.y, 0}, {0, Q.y, P.z}, {0, Q.y, 0}, {0, Q.y, Q.z}}}, placement, imperial)};
    // Other view types, the perspective one included, give an empty vector, so callers get either
    // two dimensions or none.
    default:
        return {};
    }
}

void shiftSecondLine(DimensionInfo& info, int viewType)
{
    if (info.points.size() <= 2)
        return;
    Ogre::Vector3 shift;
    if (info.vertical) {
        const bool right = viewType == View::VT_BACK || viewType == View::VT_LEFT;
        shift = Ogre::Vector3(right ? kSecondLineGap : -kSecondLineGap, 0, 0);
    } else {
        shift = Ogre::Vector3(0, viewType == View::VT_TOP ? -kSecondLineGap : kSecondLineGap, 0);
    }
    // Both ends move by the same amount, which keeps the second line parallel to the first and its
    // length unchanged.
    info.points[2] += shift;
    info.points[3] += shift;
}

Ogre::AxisAlignedBox labelBox(const DimensionInfo& info)
{
    // The box starts out null, so it takes the first point as it is and stays null when there are
    // no points.
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector3& p : info.points)
        box.merge(Ogre::Vector3(p.x, p.y, 0));
    return box;
}

} // namespace render::SelectionDimensionLayout
