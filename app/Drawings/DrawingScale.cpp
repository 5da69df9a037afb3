#include "Drawings/DrawingScale.h"

#include <algorithm>
#include <cmath>

namespace DrawingScale {

namespace {

// Products such as 0.422 x 1000 land a hair above the whole number they stand for; ceil must
// not take that hair for a further step.
constexpr double kCeilTolerance = 1e-9;

double ceilTolerant(double value) { return std::ceil(value - kCeilTolerance * std::max(1.0, std::fabs(value))); }

bool usable(double ratio) { return std::isfinite(ratio) && ratio > 0; }

QRectF scaledAboutCentre(const QRectF& rect, double factor)
{
    QRectF scaled(0, 0, rect.width() * factor, rect.height() * factor);
    scaled.moveCenter(rect.center());
    return scaled;
}

} // namespace

double unitsToMillimetres(bool imperial) { return imperial ? 25.4 : 1.0; }

double fitRatio(const QRectF& rect, const QSizeF& paperMillimetres, bool imperial)
{
    if (rect.isEmpty())
        return 0;
    const double f = unitsToMillimetres(imperial);
    return std::max(f * rect.width() / paperMillimetres.width(), f * rect.height() / paperMillimetres.height());
}

double roundUp(double ratio, bool imperial)
{
    if (ratio < 1) {
        const double steps = imperial ? 64 : 1000;
        return ceilTolerant(ratio * steps) / steps;
    }
    const int digits = static_cast<int>(std::log10(ratio));
    const double step = digits >= 2 ? std::pow(10.0, digits - 1) : 1.0;
    return ceilTolerant(ratio / step) * step;
}

Choice choose(Mode mode, const QRectF& objectRect, const QRectF& printRect, double manualScale,
              const QSizeF& paperMillimetres, bool imperial)
{
    if (mode == Mode::CroppedArea && printRect.width() > 0 && printRect.height() > 0) {
        const double ratio = fitRatio(printRect, paperMillimetres, imperial);
        if (usable(ratio))
            return {printRect, ratio};
        return {};
    }
    const double ratio = fitRatio(objectRect, paperMillimetres, imperial);
    if (!usable(ratio))
        return {};
    const double scale = mode == Mode::Manual ? manualScale : roundUp(ratio, imperial);
    return {scaledAboutCentre(objectRect, scale / ratio), scale};
}

} // namespace DrawingScale
