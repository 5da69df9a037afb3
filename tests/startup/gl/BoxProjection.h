#pragma once

// Where the points of one box project in a picture of a perspective view that looks at the box's
// front: found from the box's own outline as the view draws it (the front rectangle, the back
// rectangle's top and bottom edges, and the inner edges of the parts at its sides, which hide
// the back's corners), so a test can tell where any point inside the box appears.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <string>

namespace program_test
{
struct BoxSize
{
    double width;
    double depth;
    double height;
};

class BoxProjection
{
public:
    // The outline is searched in the area of the picture; nullopt (with the reason) when the
    // picture shows no such outline.
    static std::optional<BoxProjection> find(const QImage& picture, const QRect& area, const BoxSize& box,
                                             std::string& reason);

    // A point given from the box's left, front and bottom, as the model measures it.
    QPoint project(double x, double depth, double z) const;
    // Where the front rectangle was found, for failure messages.
    QRect front() const { return m_front; }

private:
    double scaleAt(double depth) const;

    BoxSize m_box{};
    QRect m_front;
    double m_frontScale = 0;
    double m_backScale = 0;
    // The camera's place in box units and the screen point it looks along.
    double m_cameraX = 0;
    double m_cameraZ = 0;
    double m_centreX = 0;
    double m_centreY = 0;
};

// A line of the outline or of a board's edge, as opposed to faces and background.
bool isLine(QRgb pixel);
// How far the pixel's colour is from the colour's hue, whatever the light: the distance of their
// shares of red, green and blue.
double hueDistance(QRgb pixel, QRgb colour);
} // namespace program_test
