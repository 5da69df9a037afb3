#include "BoxProjection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace program_test
{
namespace
{
// Outline and edges are drawn in greys, the farther ones lighter; faces have a hue and the
// background is far lighter.
constexpr int kLineLevel = 130;
constexpr int kGreySpread = 12;

std::optional<QRect> linesBounds(const QImage& picture, const QRect& area)
{
    int left = area.right(), right = area.left(), top = area.bottom(), bottom = area.top();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isLine(picture.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (left >= right || top >= bottom)
        return std::nullopt;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The first line pixel from (x, from) towards `to` along the column, skipping the first pixels
// (the line the search starts on).
int nextLineInColumn(const QImage& picture, int x, int from, int to)
{
    const int step = to > from ? 1 : -1;
    int y = from;
    while (y != to && isLine(picture.pixel(x, y)))
        y += step;
    while (y != to && !isLine(picture.pixel(x, y)))
        y += step;
    return y;
}

// The end of the run of line pixels through (x, y) along the row.
int runEnd(const QImage& picture, int x, int y, int step, int limit)
{
    while (x + step != limit && isLine(picture.pixel(x + step, y)))
        x += step;
    return x;
}
} // namespace

bool isLine(QRgb pixel)
{
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high < kLineLevel && high - low < kGreySpread;
}

double hueDistance(QRgb pixel, QRgb colour)
{
    const auto shares = [](QRgb c) {
        const double sum = std::max(1, qRed(c) + qGreen(c) + qBlue(c));
        return std::array<double, 3>{qRed(c) / sum, qGreen(c) / sum, qBlue(c) / sum};
    };
    const auto a = shares(pixel);
    const auto b = shares(colour);
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

std::optional<BoxProjection> BoxProjection::find(const QImage& picture, const QRect& area, const BoxSize& box,
                                                 std::string& reason)
{
    const std::optional<QRect> front = linesBounds(picture, area);
    if (!front) {
        reason = "no outline in the view";
        return std::nullopt;
    }
    // Looking at the front, the back rectangle lies inside the front one: its top edge is the
    // next line down the middle column, and runs left and right to the back corners.
    const int middle = front->center().x();
    const int backTop = nextLineInColumn(picture, middle, front->top(), front->bottom());
    const int backBottom = nextLineInColumn(picture, middle, front->bottom(), front->top());
    const int backLeft = runEnd(picture, middle, backTop, -1, front->left());
    const int backRight = runEnd(picture, middle, backTop, 1, front->right());

    BoxProjection projection;
    projection.m_box = box;
    projection.m_front = *front;
    projection.m_frontScale = (front->right() - front->left()) / box.width;
    projection.m_backScale = (backRight - backLeft) / box.width;
    const double shrink = projection.m_frontScale - projection.m_backScale;
    if (shrink <= 0) {
        reason = "the back rectangle is not smaller than the front one";
        return std::nullopt;
    }
    projection.m_cameraX = (backLeft - front->left()) / shrink;
    projection.m_centreX = front->left() + projection.m_cameraX * projection.m_frontScale;
    projection.m_cameraZ = box.height - (backTop - front->top()) / shrink;
    projection.m_centreY = front->top() + (box.height - projection.m_cameraZ) * projection.m_frontScale;

    // The front's height and the back's bottom edge were not used: they must agree.
    const QPoint frontBottom = projection.project(0, 0, 0);
    const QPoint backBottomLeft = projection.project(0, box.depth, 0);
    if (std::abs(frontBottom.y() - front->bottom()) > 3 || std::abs(backBottomLeft.y() - backBottom) > 3) {
        std::ostringstream out;
        out << "the outline is no box seen from the front: front " << front->left() << "," << front->top() << " - "
            << front->right() << "," << front->bottom() << ", back top " << backTop << " (" << backLeft << " - "
            << backRight << "), back bottom " << backBottom << ", predicted bottoms " << frontBottom.y() << " and "
            << backBottomLeft.y();
        reason = out.str();
        return std::nullopt;
    }
    return projection;
}

double BoxProjection::scaleAt(double depth) const
{
    // The distance to the camera grows linearly with the depth, the scale with its inverse.
    const double inverse = 1 / m_frontScale + depth / m_box.depth * (1 / m_backScale - 1 / m_frontScale);
    return 1 / inverse;
}

QPoint BoxProjection::project(double x, double depth, double z) const
{
    const double scale = scaleAt(depth);
    return QPoint(static_cast<int>(std::lround(m_centreX + (x - m_cameraX) * scale)),
                  static_cast<int>(std::lround(m_centreY - (z - m_cameraZ) * scale)));
}
} // namespace program_test
