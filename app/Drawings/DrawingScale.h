#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

// How a drawing's picture is framed on paper and which scale its label names. Rectangles are
// in view units, as the view reports them;
// sizes on paper are millimetres.
namespace DrawingScale {

enum class Mode
{
    Automatic,
    CroppedArea,
    Manual,
};

struct Choice
{
    // The rectangle the view is zoomed to; none: the view stays fitted to the object.
    std::optional<QRectF> zoom;
    // The scale named on the label; none: no label is printed.
    std::optional<double> scale;
};

// Millimetres per view unit: 1 in metric projects, 25.4 in imperial ones.
double unitsToMillimetres(bool imperial);
// How many times the rectangle, printed at full size, is larger than the paper: the larger of
// the two sides' ratios. 0 for an empty rectangle; not finite for paper without area.
double fitRatio(const QRectF& rect, const QSizeF& paperMillimetres, bool imperial);
// A ratio rounded up: below 1 to thousandths (metric) or 64ths (imperial); from 1 to two
// significant digits (7.3 gives 8, 123.4 gives 130, 1234 gives 1300).
double roundUp(double ratio, bool imperial);
// The frame and label of one picture. A fit ratio of 0 or one not finite (a perspective
// drawing has no object rectangle) keeps the view fitted and names no scale. Cropped Area
// without a print rectangle of positive size is Automatic.
Choice choose(Mode mode, const QRectF& objectRect, const QRectF& printRect, double manualScale,
              const QSizeF& paperMillimetres, bool imperial);

} // namespace DrawingScale
