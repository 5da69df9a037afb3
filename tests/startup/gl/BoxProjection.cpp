#include "BoxProjection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

// The first pixel from (x, y) towards `limit` along the row whose colour is not the one at
// (x, y), or `limit`: where a face or a line begins over the background.
int nextChangeInRow(const QImage& picture, int x, int y, int step, int limit)
{
    constexpr int kSameColour = 24;
    const QRgb start = picture.pixel(x, y);
    const auto differs = [start](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(start)) + std::abs(qGreen(pixel) - qGreen(start))
                   + std::abs(qBlue(pixel) - qBlue(start))
               > kSameColour;
    };
    while (x != limit && !differs(picture.pixel(x, y)))
        x += step;
    return x;
}

// How far apart (in pixels) the two edges from the front may reach the row the camera looks
// along: a pixel's doubt at each end of an edge, drawn out to that row.
constexpr double kMeetingSpread = 8;

// A visible edge from the front's top towards the back (the inner edge of a part at the box's
// side, over the background): where it meets the back's top edge, and where it crosses a row
// halfway between the front's top and the back's.
struct Edge
{
    int backX;
    int backY;
    int halfwayX;
    int halfwayY;
    double xAt(double y) const
    {
        return backX + (y - backY) * (backX - halfwayX) / double(backY - halfwayY);
    }
};

// The edge at one end (step -1 left, 1 right) of the back's top edge, from the middle column.
std::optional<Edge> depthEdge(const QImage& picture, const QRect& front, int middle, int backTop, int step)
{
    const int limit = step < 0 ? front.left() : front.right();
    const int halfway = (front.top() + backTop) / 2;
    if (halfway <= front.top() + 1 || halfway >= backTop - 1)
        return std::nullopt;
    const int backX = runEnd(picture, middle, backTop, step, limit);
    const int halfwayX = nextChangeInRow(picture, middle, halfway, step, limit);
    if (backX == limit || halfwayX == limit || (halfwayX - backX) * step <= 0)
        return std::nullopt;
    return Edge{backX, backTop, halfwayX, halfway};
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
    // Looking at the front, the back rectangle lies inside the front one: its top and bottom
    // edges are the next lines up and down the middle column. Its corners stand behind the
    // box's left and right parts, which hide them: the back's top edge shows only between the
    // edges that run from the front towards the back, and those meet where the camera looks.
    const int middle = front->center().x();
    const int backTop = nextLineInColumn(picture, middle, front->top(), front->bottom());
    const int backBottom = nextLineInColumn(picture, middle, front->bottom(), front->top());
    const std::optional<Edge> left = depthEdge(picture, *front, middle, backTop, -1);
    const std::optional<Edge> right = depthEdge(picture, *front, middle, backTop, 1);
    if (!left || !right) {
        reason = "no edges from the front to the back under the outline's top";
        return std::nullopt;
    }

    BoxProjection projection;
    projection.m_box = box;
    projection.m_front = *front;
    projection.m_frontScale = (front->right() - front->left()) / box.width;
    projection.m_backScale = (backBottom - backTop) / box.height;
    const double shrink = projection.m_frontScale - projection.m_backScale;
    if (shrink <= 0) {
        reason = "the back rectangle is not smaller than the front one";
        return std::nullopt;
    }
    projection.m_cameraZ = box.height - (backTop - front->top()) / shrink;
    projection.m_centreY = front->top() + (box.height - projection.m_cameraZ) * projection.m_frontScale;
    // Both edges run to the point the camera looks along, on the row found from the top and
    // bottom edges.
    const double leftX = left->xAt(projection.m_centreY);
    const double rightX = right->xAt(projection.m_centreY);
    projection.m_centreX = (leftX + rightX) / 2;
    projection.m_cameraX = (projection.m_centreX - front->left()) / projection.m_frontScale;

    // The front's height was not used, nor where the two edges meet: they must agree.
    const QPoint frontBottom = projection.project(0, 0, 0);
    const QPoint backLeft = projection.project(0, box.depth, box.height);
    const QPoint backRight = projection.project(box.width, box.depth, box.height);
    const bool edgesMeet = std::abs(leftX - rightX) <= kMeetingSpread;
    const bool backInside = backLeft.x() <= left->backX + 1 && right->backX <= backRight.x() + 1;
    if (std::abs(frontBottom.y() - front->bottom()) > 3 || !edgesMeet || !backInside) {
        std::ostringstream out;
        out << "the outline is no box seen from the front: front " << front->left() << "," << front->top() << " - "
            << front->right() << "," << front->bottom() << ", back top " << backTop << " (" << left->backX << " - "
            << right->backX << "), back bottom " << backBottom << ", predicted front bottom " << frontBottom.y()
            << ", the edges from the front reach row " << std::lround(projection.m_centreY) << " at "
            << std::lround(leftX) << " and " << std::lround(rightX) << ", back corners " << backLeft.x() << " and "
            << backRight.x();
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
