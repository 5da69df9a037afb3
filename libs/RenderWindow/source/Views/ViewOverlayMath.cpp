/*
 * Pure calculations for what is drawn over a view: grid density, the outline editor's grid size,
 * the names at the view's edges and the width of the hint panel. The functions keep no state and
 * depend only on their arguments. For the names, nameTurn reduces an orientation to quarter turns
 * and turnedNames shifts the four names by that number.
 */
#include "Views/ViewOverlayMath.h"

#include <algorithm>
#include <cmath>

namespace render::ViewOverlayMath {

namespace {

// Grid lines are thinned while the step is wider than this many steps in pixels ...
constexpr double kThinAbove = 20.0;
// ... and spread until they are this many pixels apart.
constexpr double kMinimumPixels = 2.0;
constexpr double kSmallestFactor = 0.1;
// Enough for any float scale; the loops end long before for finite input.
constexpr int kMaxSteps = 100;
constexpr float kSmallestSpacing = 0.01f;
constexpr int kContourSpan = 8000;
constexpr float kTurnLimit = 89.0f;

int quarterOf(float degrees)
{
    // Neighbouring ranges share their bounds and the earlier test wins: 135 gives -1, while -135
    // gives -2. Angles strictly between -45 and 45 give 0.
    if (degrees >= 45 && degrees <= 135)
        return -1;
    if ((degrees >= 135 && degrees <= 180) || (degrees >= -180 && degrees <= -135))
        return -2;
    if (degrees >= -135 && degrees <= -45)
        return -3;
    return 0;
}

bool beyondLimit(float degrees)
{
    return degrees >= kTurnLimit || degrees <= -kTurnLimit;
}

} // namespace

std::optional<float> gridScaleFactor(double pixelsPerStep, double step)
{
    if (!std::isfinite(pixelsPerStep) || !std::isfinite(step) || pixelsPerStep <= 0 || step <= 0)
        return std::nullopt;
    double factor = 1.0;
    // With 500 pixels per step and step 10 the limit is 200, so one pass gives factor 0.1 and 50
    // pixels. With 0.05 pixels and step 1 the second loop goes 1, 10, 100 and stops at 5 pixels.
    if (pixelsPerStep > kThinAbove * step) {
        for (int i = 0; i < kMaxSteps && factor >= 1.0 / (10.0 * step); ++i) {
            factor *= 0.1;
            if (!(pixelsPerStep * factor > kThinAbove * step))
                break;
        }
    }
    for (int i = 0; i < kMaxSteps && (pixelsPerStep * factor < kMinimumPixels || factor < kSmallestFactor); ++i)
        factor *= 10.0;
    return float(factor);
}

double roundAway(double value)
{
    if (value > 0)
        return std::trunc(value + 0.5);
    if (value < 0)
        return std::trunc(value - 0.5);
    return 0.0;
}

ContourGridSize contourGridSize(float spacing)
{
    ContourGridSize size;
    size.spacing = std::max(kSmallestSpacing, spacing);
    // Below 1 the span shrinks with the spacing, which holds the line count near 8000. Spacing 0.5
    // gives span 4000, count 8000 and half length 2000; spacing 3 keeps span 8000 and gives count
    // 2666.
    size.span = size.spacing < 1.0f ? int(roundAway(kContourSpan * double(size.spacing))) : kContourSpan;
    size.count = int(std::floor(double(size.span) / double(size.spacing)));
    size.half = size.count / 2;
    size.halfLength = (size.span + 1) / 2;
    return size;
}

View::ViewType faceSeen(const Ogre::Vector3& direction)
{
    Ogre::Vector3 sum = Ogre::Vector3::ZERO;
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            for (float z : {-1.0f, 1.0f}) {
                const Ogre::Vector3 corner(x, y, z);
                // Sums the cube corners at right angles to the direction or facing against it. For
                // (0, 0, -1) these are the four with z = 1, the sum is (0, 0, 4) and the face is
                // the front. On a tie x wins over y, and y over z.
                if (corner.angleBetween(direction) >= Ogre::Degree(90))
                    sum += corner;
            }
        }
    }
    if (sum.x > 0)
        return View::VT_RIGHT;
    if (sum.x < 0)
        return View::VT_LEFT;
    if (sum.y > 0)
        return View::VT_TOP;
    if (sum.y < 0)
        return View::VT_BOTTOM;
    if (sum.z > 0)
        return View::VT_FRONT;
    if (sum.z < 0)
        return View::VT_BACK;
    return View::VT_NONE;
}

int nameTurn(View::ViewType face, const Ogre::Quaternion& orientation)
{
    const float roll = orientation.getRoll().valueDegrees();
    const float pitch = orientation.getPitch().valueDegrees();
    const float yaw = orientation.getYaw().valueDegrees();
    switch (face) {
    case View::VT_BACK:
    case View::VT_FRONT:
    case View::VT_LEFT:
    case View::VT_RIGHT:
        return beyondLimit(yaw) ? quarterOf(pitch) : quarterOf(roll);
    case View::VT_TOP:
        return beyondLimit(pitch) ? quarterOf(roll) : quarterOf(yaw);
    case View::VT_BOTTOM:
        // The sign is reversed for the bottom, so turns here can be positive; turnedNames takes
        // either sign.
        return beyondLimit(pitch) ? quarterOf(roll) : -quarterOf(yaw);
    default:
        return 0;
    }
}

View::NeighborNames turnedNames(const View::NeighborNames& names, int turn)
{
    View::NeighborNames turned;
    for (int i = 0; i < 4; ++i)
        turned[i] = names[((i + turn) % 4 + 4) % 4];
    return turned;
}

HintWidths hintWidths(const std::vector<float>& left, const std::vector<float>& right, int previousWidth)
{
    HintWidths widths;
    // Starting from the previous width means the panel never gets narrower than it was. Left
    // widths 100 and 80 with right widths 0 and 50 need 112, then 172; a previous width of 200
    // stays.
    widths.panelWidth = previousWidth;
    float widestRight = 0.0f;
    for (std::size_t k = 0; k < left.size(); ++k) {
        widths.leftColumn = std::max(widths.leftColumn, left[k]);
        widestRight = std::max(widestRight, k < right.size() ? right[k] : 0.0f);
        const int needed = widestRight > 0 ? int(widths.leftColumn + widestRight + 22) : int(widths.leftColumn + 12);
        widths.panelWidth = std::max(widths.panelWidth, needed);
    }
    return widths;
}

} // namespace render::ViewOverlayMath
