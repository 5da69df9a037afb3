/*
 * Builds the outlines, contours and holes that geometry tests feed in, and measures areas to check
 * what comes out. An outline lies in x and y; in space its y becomes z, and depth runs along y.
 * Areas are signed: counterclockwise counts positive, so the sum over a triangulation can be
 * compared with the area of its polygon.
 */
#pragma once

#include "CachedContour.h"
#include "Hole.h"
#include "MaterialEx.h"
#include "NonRoundHole.h"

#include <OgreVector.h>

#include <vector>

namespace testing_support {

using Points = std::vector<Ogre::Vector2>;

// Counterclockwise when x0 < x1 and y0 < y1; swapping one pair of limits turns the winding round.
inline Points rectangle(float x0, float y0, float x1, float y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline render::CachedContour piece(const Points& points)
{
    render::CachedContour contour;
    contour.points = points;
    return contour;
}

// A hole with a fixed outline that reaches from depth `from` to depth `to` in thickness.
class FixedHole : public render::Hole
{
public:
    explicit FixedHole(const Points& outline, float from = -1.0f, float to = 1.0f)
        : mFrom(from)
        , mTo(to)
    {
        points = outline;
        normals.resize(outline.size());
        computeFlatNormals();
    }

    Ogre::AxisAlignedBox getBound() const override
    {
        Ogre::AxisAlignedBox box;
        for (const Ogre::Vector2& p : points) {
            box.merge(Ogre::Vector3(p.x, mFrom, p.y));
            box.merge(Ogre::Vector3(p.x, mTo, p.y));
        }
        return box;
    }
    // The constructor has already set the outline, so there is nothing to build here.
    void tesselate() override {}
    int getType() const override { return 4; }

    Ogre::Vector2 getDepthLimits() const override { return Ogre::Vector2(mFrom, mTo); }
    // The sizes are zero because appendEdges() writes nothing; the two have to agree.
    void getEdgeSize(std::uint64_t& v, std::uint64_t& i, std::uint64_t& w) override { v = i = w = 0; }
    void appendEdges(std::uint64_t&, std::uint64_t&, std::uint64_t&, render::MeshArea&,
                     render::MeshArea*, const render::MaterialEx&, Ogre::AxisAlignedBox&, bool,
                     float, bool, const Ogre::Vector3&, const Ogre::Quaternion&) override
    {
    }
    void setEdgeMaterial(const std::string&, const Ogre::Vector2&, float, const Ogre::Vector2&) override {}
    const render::MaterialEx& getMaterial() const override { return mMaterial; }
    const Ogre::Vector3& getPosition() const override { return mPosition; }
    float getDepth() const override { return mTo - mFrom; }

private:
    render::MaterialEx mMaterial;
    Ogre::Vector3 mPosition = Ogre::Vector3::ZERO;
    float mFrom;
    float mTo;
};

// A rectangular hole from (x0, y0) to (x1, y1) reaching from depth `from` to depth `to`.
inline render::NonRoundHole groove(float x0, float y0, float x1, float y1, float from = -1.0f,
                                   float to = 1.0f)
{
    // groove(1, 2, 4, 6) gives the corner (1, -1, 2) and the size (3, 2, 4).
    return render::NonRoundHole(0, Ogre::Vector3(x0, from, y0), Ogre::Vector3(x1 - x0, to - from, y1 - y0));
}

inline double triangleArea(const Points& p, int a, int b, int c)
{
    // The casts make the differences double. The points (0, 0), (2, 0), (0, 3) give 0.5 * (3 * 2 -
    // 0) = 3.
    return 0.5 * ((double(p[c].y) - p[a].y) * (double(p[b].x) - p[a].x)
                  - (double(p[b].y) - p[a].y) * (double(p[c].x) - p[a].x));
}

inline double trianglesArea(const Points& p, const std::vector<int>& indices)
{
    double sum = 0.0;
    // Adding 2 to k, not subtracting it from the size, keeps an empty list from wrapping round,
    // and an incomplete last triple is skipped.
    for (std::size_t k = 0; k + 2 < indices.size(); k += 3)
        sum += triangleArea(p, indices[k], indices[k + 1], indices[k + 2]);
    return sum;
}

inline double polygonArea(const Points& p)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Ogre::Vector2& a = p[i];
        // The last point joins back to the first; an empty outline never reaches the modulo.
        const Ogre::Vector2& b = p[(i + 1) % p.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return 0.5 * sum;
}

} // namespace testing_support
