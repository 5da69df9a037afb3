#include "EdgeProfile.h"

#include "Edge.h"
#include "GeometryBridge.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kArcSlack = 0.001;
// Parameters are floats and are held to this bound as floats: a depth of 0.001 is no depth.
constexpr double kThin = 0.001f;

// The angle taken as 0 when it is negative or not below the bound.
double boundedAngle(double angle, double bound)
{
    return angle < 0.0 || angle >= bound ? 0.0 : angle;
}

Ogre::Vector2 vec(double x, double y)
{
    return Ogre::Vector2(static_cast<float>(x), static_cast<float>(y));
}

} // namespace

EdgeProfile::EdgeProfile(const Edge& edge, float thickness, double tolerance,
                         std::vector<Ogre::Vector2>& points, std::vector<ContourNormal>& normals)
    : mEdge(edge)
    , mT(thickness)
    , mTol(tolerance)
    , mA0(edge.mA[0])
    , mA1(edge.mA[1])
    , mA2(edge.mA[2])
    , mB0(edge.mB[0])
    , mB1(edge.mB[1])
    , mC0(edge.mC[0])
    , mPoints(points)
    , mNormals(normals)
{
}

void EdgeProfile::build()
{
    switch (mEdge.mType) {
    case Edge::eRoundOver: roundOver(); break;
    case Edge::eCove: cove(); break;
    case Edge::eChamfer: chamfer(); break;
    case Edge::eVGroove: vGroove(mB0, mB1); break;
    case Edge::eFullBullNose: bullNose(0.0, 0.0); break;
    case Edge::eBullNose: bullNose(mB0, mB1); break;
    case Edge::eDovetailGroove: dovetailGroove(); break;
    case Edge::eRoman: roman(); break;
    case Edge::eStep: step(); break;
    case Edge::eGroove: groove(); break;
    case Edge::eOuterJoinery: outerJoinery(); break;
    case Edge::eSlant: slant(); break;
    case Edge::eRoundOverCut: roundOverCut(); break;
    case Edge::eCoveCut: coveCut(); break;
    case Edge::eChamferCut: chamferCut(); break;
    case Edge::eVGrooveCut: vGrooveCut(); break;
    case Edge::eFullBullNoseCut: bullNoseCut(0.0, 0.0); break;
    case Edge::eBullNoseCut: bullNoseCut(mB0, mB1); break;
    case Edge::eRomanCut: romanCut(); break;
    case Edge::eDovetailTongue: dovetailTongue(); break;
    case Edge::eRoundOverLower: roundOverLower(); break;
    case Edge::eCoveLower: coveLower(); break;
    case Edge::eChamferLower: chamferLower(); break;
    case Edge::eVGrooveLower: vGroove(mB1, mB0); break;
    case Edge::eBullNoseLower: bullNoseLower(); break;
    case Edge::eRomanLower: romanLower(); break;
    case Edge::eBanding: banding(); break;
    default: break;
    }
}

template <class Point, class Normal>
void EdgeProfile::arcUp(double from, double to, double step, Point point, Normal normal)
{
    if (!(step > 0.0))
        return;
    for (double theta = from; theta <= to + kArcSlack; theta += step) {
        mPoints.push_back(point(theta));
        const Ogre::Vector2 n = normal(theta);
        mNormals.push_back(ContourNormal{n, n});
    }
}

template <class Point, class Normal>
void EdgeProfile::arcDown(double from, double limit, double step, Point point, Normal normal)
{
    if (!(step > 0.0))
        return;
    for (double theta = from; theta >= limit; theta -= step) {
        mPoints.push_back(point(theta));
        const Ogre::Vector2 n = normal(theta);
        mNormals.push_back(ContourNormal{n, n});
    }
}

void EdgeProfile::flat(double x, double y)
{
    mPoints.push_back(vec(x, y));
    mNormals.push_back(ContourNormal{});
}

void EdgeProfile::clearIncoming(std::size_t index)
{
    if (index < mNormals.size())
        mNormals[index].incoming = Ogre::Vector2::ZERO;
}

void EdgeProfile::clearOutgoing(std::size_t index)
{
    if (index < mNormals.size())
        mNormals[index].outgoing = Ogre::Vector2::ZERO;
}

void EdgeProfile::clearLastOutgoing()
{
    if (!mNormals.empty())
        mNormals.back().outgoing = Ogre::Vector2::ZERO;
}

bool EdgeProfile::roundOverFits() const
{
    const double sum = mA0 + mB0;
    return !(mT - 0.001 > sum || sum > mT + 0.001 || mA0 > mT || mA0 < kThin);
}

double EdgeProfile::chamferWidth(double& h) const
{
    h = std::min(mT, mB0);
    const double angle = boundedAngle(mC0, kHalfPi - 0.001);
    return static_cast<float>(std::tan(angle) * (mT - h));
}

double EdgeProfile::vGrooveDepth(double top, double bottom, double& m1, double& m2) const
{
    m1 = top;
    m2 = bottom;
    if (top + bottom > mT) {
        m1 = mT / 2.0;
        m2 = mT / 2.0;
    }
    const double angle = boundedAngle(mC0, kPi - 0.001);
    if (angle == 0.0)
        return 0.0;
    return static_cast<float>((mT - m1 - m2) * 0.5 / std::tan(angle / 2.0));
}

double EdgeProfile::dovetailShoulder(double m, double k) const
{
    double s = (mT - m) / 2.0;
    if (mC0 > 0.0 && mC0 < kHalfPi - 0.001)
        s += k * std::tan(mC0);
    return s > mT / 2.0 ? mT / 2.0 : s;
}

void EdgeProfile::roundOver()
{
    if (!roundOverFits())
        return;
    flat(0.0, 0.0);
    if (mT > mA0)
        flat(mA0, 0.0);
    const double step = geometry::arcStep(kHalfPi, mA0, mTol);
    arcUp(0.0, kHalfPi, step,
          [&](double th) { return vec(mA0 * std::cos(th), mB0 + mA0 * std::sin(th)); },
          [](double th) { return vec(std::cos(th), std::sin(th)); });
    clearIncoming(1);
    clearLastOutgoing();
}

void EdgeProfile::cove()
{
    const double w = std::max(0.001, mA0);
    const double h = std::min(mT, mB0);
    flat(0.0, 0.0);
    flat(w, 0.0);
    if (h > 0.0)
        flat(w, h);
    const double step = geometry::arcStep(kHalfPi, w, mTol);
    mNormals.back().outgoing = Ogre::Vector2(0.0f, 1.0f);
    arcDown(-kHalfPi - step, -kPi, step,
            [&](double th) { return vec(w + w * std::cos(th), h + w + w * std::sin(th)); },
            [](double th) { return vec(-std::cos(th), -std::sin(th)); });
    clearIncoming(0);
    clearLastOutgoing();
    flat(0.0, mT);
}

void EdgeProfile::chamfer()
{
    double h = 0.0;
    const double w = chamferWidth(h);
    if (w == 0.0)
        return;
    flat(0.0, 0.0);
    flat(w, 0.0);
    if (h > 0.0)
        flat(w, h);
    flat(0.0, mT);
}

void EdgeProfile::vGroove(double top, double bottom)
{
    double m1 = 0.0, m2 = 0.0;
    const double d = vGrooveDepth(top, bottom, m1, m2);
    if (d == 0.0)
        return;
    flat(0.0, 0.0);
    flat(d, 0.0);
    if (d > kThin) {
        if (m2 > 0.0)
            flat(d, m2);
        flat(0.001, (m2 + mT - m1) / 2.0);
        if (m1 > 0.0)
            flat(d, mT - m1);
    }
    flat(d, mT);
    flat(0.0, mT);
}

void EdgeProfile::bullNose(double lower, double upper)
{
    if (lower + upper >= mT)
        return;
    const double r = (mT - lower - upper) / 2.0;
    const double step = geometry::arcStep(kPi, r, mTol);
    arcUp(-kHalfPi, kHalfPi, step,
          [&](double th) { return vec(r * std::cos(th), lower + r + r * std::sin(th)); },
          [](double th) { return vec(std::cos(th), std::sin(th)); });
    clearIncoming(0);
    clearLastOutgoing();
}

void EdgeProfile::dovetailGroove()
{
    const double w = mA0;
    if (w == 0.0)
        return;
    const double m = mT > mB0 ? mB0 : 0.99 * mT;
    const double k = w > mA1 ? mA1 : 0.99 * w;
    const double s = dovetailShoulder(m, k);
    flat(0.0, 0.0);
    flat(w, 0.0);
    if (mT / 2.0 > s && m > 0.0 && k > 0.0) {
        flat(w, s);
        flat(w - k, (mT - m) / 2.0);
        flat(w - k, (mT + m) / 2.0);
        flat(w, mT - s);
    }
    flat(w, mT);
    flat(0.0, mT);
}

void EdgeProfile::roman()
{
    const double sum = mA0 + mA1 + mA2;
    const double w = sum <= 0.0 ? 0.0 : sum;
    const double r2 = mB1 > 0.0 && mA2 >= 0.0 ? mA2 : 0.0;
    flat(0.0, 0.0);
    if (mB1 > 0.0)
        flat(w, 0.0);
    if (r2 > 0.0 || mA1 == 0.0)
        flat(w, mB1);
    if (mA1 > 0.0) {
        const std::size_t first = count();
        const double step = geometry::arcStep(kHalfPi, mA1, mTol);
        arcUp(0.0, kHalfPi, step,
              [&](double th) { return vec(mA0 + mA1 * std::cos(th), mB1 + mA1 * std::sin(th)); },
              [](double th) { return vec(std::cos(th), std::sin(th)); });
        clearIncoming(first);
        if (mB0 > 0.0)
            clearLastOutgoing();
    }
    if (mA0 > 0.0) {
        const std::size_t first = count();
        const double step2 = geometry::arcStep(kHalfPi, mA0, mTol);
        const double from = mB0 == 0.0 ? -kHalfPi - step2 : -kHalfPi;
        const double cy = mA0 + mA1 + mB0 + mB1;
        arcDown(from, -kPi - 0.001, step2,
                [&](double th) { return vec(mA0 + mA0 * std::cos(th), cy + mA0 * std::sin(th)); },
                [](double th) { return vec(-std::cos(th), -std::sin(th)); });
        if (mB0 > 0.0)
            clearIncoming(first);
        clearLastOutgoing();
    }
    if (mA0 == 0.0 && mA1 == 0.0)
        flat(0.0, std::max(mT, mB0 + mB1));
}

void EdgeProfile::step()
{
    if (mB0 + mB1 >= mT)
        return;
    flat(0.0, 0.0);
    if (mA0 <= kThin) {
        flat(0.0, mT);
        return;
    }
    if (mB0 > 0.0) {
        flat(0.001, mB0);
        flat(mA0, mB0);
    } else if (mB0 == 0.0) {
        flat(mA0, 0.0);
    }
    flat(mA0, mT - mB1);
    if (mB1 > 0.0)
        flat(0.001, mT - mB1);
    flat(0.0, mT);
}

void EdgeProfile::groove()
{
    if (mB0 + mB1 >= mT)
        return;
    flat(0.0, 0.0);
    if (mA0 <= kThin)
        return;
    if (mB0 > 0.0) {
        flat(mA0, 0.0);
        flat(mA0, mB0);
        flat(0.001, mB0);
    }
    flat(0.0, mT - mB1);
    if (mB1 > 0.0) {
        flat(mA0, mT - mB1);
        flat(mA0, mT);
        flat(0.0, mT);
    }
}

void EdgeProfile::outerJoinery()
{
    if (mB0 <= 0.0)
        return;
    const bool dovetail = mEdge.mJoineryType == 8 || mEdge.mJoineryType == 9;
    const double angle = dovetail ? boundedAngle(mC0, kHalfPi - 0.001) : 0.0;
    const double length = mA0;
    const double h = std::min(mT, mB0);
    const double sp = std::min(std::tan(angle) * length, h / 2.0);
    const double v = mB1 < 0.0 ? (mT - h) / 2.0 : mB1;
    flat(0.0, v + sp);
    flat(length, v);
    flat(length, v + h);
    flat(0.0, v + h - sp);
}

void EdgeProfile::slant()
{
    const double limit = 0.95 * kHalfPi;
    const double c = std::clamp(mC0, -limit, limit);
    const double w = std::tan(std::fabs(c)) * mT;
    if (w <= 0.001)
        return;
    flat(0.0, 0.0);
    if (c < 0.0)
        flat(w, 0.0);
    else
        flat(w, mT);
    flat(0.0, mT);
}

void EdgeProfile::dovetailTongue()
{
    const double w = mA0;
    const double k = std::min(mA0, mA1);
    const double m = mB0;
    const double s = dovetailShoulder(m, k);
    if (w > k) {
        flat(0.0, 0.0);
        flat(w - k, 0.0);
    }
    if (m > 0.0) {
        flat(w - k, s);
        flat(w, (mT - m) / 2.0);
        flat(w, (mT + m) / 2.0);
        flat(w - k, mT - s);
    }
    if (w > k) {
        flat(w - k, mT);
        flat(0.0, mT);
    }
}

void EdgeProfile::banding()
{
    flat(0.0, 0.0);
    flat(mA0, 0.0);
    flat(mA0, mB0);
    flat(0.0, mB0);
}

void EdgeProfile::roundOverCut()
{
    if (!roundOverFits())
        return;
    const double r = mA0;
    flat(0.0, mT);
    const double step = geometry::arcStep(kHalfPi, r, mTol);
    arcUp(0.0, kHalfPi, step,
          [&](double th) { return vec(r - r * std::cos(th), mB0 + r * std::sin(th)); },
          [](double th) { return vec(std::cos(th), -std::sin(th)); });
    clearIncoming(1);
    clearLastOutgoing();
}

void EdgeProfile::coveCut()
{
    const double w = std::max(0.001, mA0);
    const double h = std::min(mT, mB0);
    flat(0.0, mT);
    const double step = geometry::arcStep(kHalfPi, w, mTol);
    arcUp(0.0, kHalfPi, step,
          [&](double th) { return vec(w * std::cos(th), h + w - w * std::sin(th)); },
          [](double th) { return vec(std::cos(th), -std::sin(th)); });
    clearIncoming(1);
    clearLastOutgoing();
}

void EdgeProfile::chamferCut()
{
    double h = 0.0;
    const double w = chamferWidth(h);
    if (w == 0.0)
        return;
    flat(0.0, mT);
    flat(0.0, h);
    flat(w, mT);
}

void EdgeProfile::vGrooveCut()
{
    double m1 = 0.0, m2 = 0.0;
    const double d = vGrooveDepth(mB0, mB1, m1, m2);
    if (d == 0.0)
        return;
    flat(0.0, m2);
    flat(d - 0.001, (m2 + mT - m1) / 2.0);
    flat(0.0, mT - m1);
}

void EdgeProfile::bullNoseCut(double lower, double upper)
{
    if (lower + upper >= mT)
        return;
    const double r = (mT - lower - upper) / 2.0;
    const double rf = static_cast<float>(r);
    const double step = geometry::arcStep(kPi, r, mTol);
    if (upper > 0.0) {
        flat(rf, mT);
        flat(0.0, mT);
    } else {
        flat(0.0, mT - upper);
    }
    if (lower > 0.0) {
        flat(0.0, 0.0);
        flat(rf, 0.0);
    } else {
        flat(0.0, lower);
    }
    const std::size_t first = count();
    arcUp(-kHalfPi, kHalfPi, step,
          [&](double th) { return vec(r - r * std::cos(th), lower + r + r * std::sin(th)); },
          [](double th) { return vec(std::cos(th), -std::sin(th)); });
    clearIncoming(first);
    clearLastOutgoing();
}

void EdgeProfile::romanCut()
{
    const double r2 = mB1 > 0.0 && mA2 >= 0.0 ? mA2 : 0.0;
    const double top = std::max(mT, mB0 + mB1);
    flat(0.0, top);
    if (mA0 > 0.0) {
        const std::size_t first = count();
        const double step = geometry::arcStep(kHalfPi, mA0, mTol);
        arcUp(0.0, kHalfPi, step,
              [&](double th) { return vec(mA1 + r2 + mA0 * std::cos(th), top - mA0 * std::sin(th)); },
              [](double th) { return vec(std::cos(th), -std::sin(th)); });
        clearIncoming(first);
        if (mB0 > 0.0)
            clearLastOutgoing();
    }
    if (mA1 > 0.0) {
        const std::size_t first = count();
        const double step = geometry::arcStep(kHalfPi, mA1, mTol);
        const double from = mB0 == 0.0 ? kHalfPi - step : kHalfPi;
        arcDown(from, -0.001, step,
                [&](double th) { return vec(r2 + mA1 - mA1 * std::cos(th), mB1 + mA1 * std::sin(th)); },
                [](double th) { return vec(std::cos(th), -std::sin(th)); });
        if (mB0 > 0.0)
            clearIncoming(first);
        clearLastOutgoing();
    }
    if (r2 > 0.0)
        flat(0.0, mB1);
}

void EdgeProfile::roundOverLower()
{
    if (!roundOverFits())
        return;
    flat(0.0, mT);
    if (mT > mA0)
        flat(mA0, mT);
    const double step = geometry::arcStep(kHalfPi, mA0, mTol);
    arcUp(0.0, kHalfPi, step,
          [&](double th) { return vec(mA0 * std::cos(th), mA0 - mA0 * std::sin(th)); },
          [](double th) { return vec(std::cos(th), -std::sin(th)); });
    clearIncoming(1);
    clearLastOutgoing();
}

void EdgeProfile::coveLower()
{
    const double w = std::max(0.001, mA0);
    const double h = std::min(mT, mB0);
    flat(0.0, mT);
    flat(w, mT);
    if (h > 0.0)
        flat(w, mT - h);
    const double step = geometry::arcStep(kHalfPi, w, mTol);
    mNormals.back().outgoing = Ogre::Vector2(0.0f, -1.0f);
    arcDown(-kHalfPi - step, -kPi, step,
            [&](double th) { return vec(w + w * std::cos(th), -w * std::sin(th)); },
            [](double th) { return vec(-std::cos(th), std::sin(th)); });
    clearIncoming(0);
    clearLastOutgoing();
    flat(0.0, 0.0);
}

void EdgeProfile::chamferLower()
{
    double h = 0.0;
    const double w = chamferWidth(h);
    if (w == 0.0)
        return;
    flat(0.0, mT);
    flat(w, mT);
    if (h > 0.0)
        flat(w, mT - h);
    flat(0.0, 0.0);
}

void EdgeProfile::bullNoseLower()
{
    if (mB0 + mB1 >= mT)
        return;
    const double r = (mT - mB0 - mB1) / 2.0;
    const double step = geometry::arcStep(kPi, r, mTol);
    arcUp(-kHalfPi, kHalfPi, step,
          [&](double th) { return vec(0.001 + r * std::cos(th), mB1 + r + r * std::sin(th)); },
          [](double th) { return vec(std::cos(th), std::sin(th)); });
    clearIncoming(0);
    clearLastOutgoing();
}

void EdgeProfile::romanLower()
{
    const double sum = mA0 + mA1 + mA2;
    const double w = sum <= 0.0 ? 0.0 : sum;
    const double r2 = mB1 > 0.0 && mA2 >= 0.0 ? mA2 : 0.0;
    const double top = std::max(mT, mB0 + mB1);
    flat(0.0, top);
    if (mB1 > 0.0)
        flat(w, top);
    if (r2 > 0.0 || mA1 == 0.0)
        flat(w, top - mB1);
    if (mA1 > 0.0) {
        const std::size_t first = count();
        const double step = geometry::arcStep(kHalfPi, mA1, mTol);
        arcUp(0.0, kHalfPi, step,
              [&](double th) { return vec(mA0 + mA1 * std::cos(th), top - mB1 - mA1 * std::sin(th)); },
              [](double th) { return vec(std::cos(th), -std::sin(th)); });
        clearIncoming(first);
        if (mB0 > 0.0)
            clearLastOutgoing();
    }
    if (mA0 > 0.0) {
        const std::size_t first = count();
        const double step2 = geometry::arcStep(kHalfPi, mA0, mTol);
        const double from = mB0 == 0.0 ? -kHalfPi - step2 : -kHalfPi;
        arcDown(from, -kPi - 0.001, step2,
                [&](double th) { return vec(mA0 + mA0 * std::cos(th), -mA0 * std::sin(th)); },
                [](double th) { return vec(-std::cos(th), std::sin(th)); });
        if (mB0 > 0.0)
            clearIncoming(first);
        clearLastOutgoing();
    }
    if (mA0 == 0.0 && mA1 == 0.0)
        flat(0.0, 0.0);
}

} // namespace render
