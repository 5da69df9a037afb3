#pragma once

#include "ContourNormal.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include <vector>

namespace render {

class CachedContour;
struct MaterialEx;

// A closed polygon in a board's face plane with per-point normals, texture coordinates and
// edge states, and a cache of the triangles that cover it together with its holes.
class Contour
{
public:
    using Points = std::vector<Ogre::Vector2>;
    using Normals = std::vector<ContourNormal>;
    using ContourList = std::vector<Contour*>;

    // Marks of the subtraction walk.
    static constexpr int kInside = -1;
    static constexpr int kOutside = -2;
    static constexpr int kOnOutline = -3;
    static constexpr int kUsed = -4;
    static constexpr int kTouchBit = 0x10000;

    Contour() = default;
    Contour(const Contour&) = default;
    Contour& operator=(const Contour&) = default;
    virtual ~Contour();

    virtual Ogre::AxisAlignedBox getBound() const = 0;
    virtual void tesselate() = 0;
    virtual bool getSide() = 0;
    virtual void clean();
    virtual bool valid() const;
    virtual bool updateOrdering(bool keepNormals);
    virtual bool intersects(const Contour* other) const;
    virtual bool subtract(Contour* b, std::vector<CachedContour>& result, bool clipOther);
    virtual void forceIndicesUpdate();
    virtual void insert(unsigned long i, const Ogre::Vector2& p);
    virtual Points& getUV();
    virtual Points& getPoints();
    virtual Normals& getNormals();
    virtual const std::vector<int>& getIndices(const ContourList& holes);
    virtual const std::vector<int>& getIndicesWireframe(const ContourList& holes);
    virtual const Points& getPoints() const;
    virtual const Normals& getNormals() const;
    virtual int getType() const = 0;

    int getIndex(const Ogre::Vector2& p);
    int contains(const Ogre::Vector2& p) const;
    int contains(const Contour* other, bool strict) const;
    void removeDublicates();
    void computeSmoothNormals();
    void computeFlatNormals();
    void updateUV(const MaterialEx* placement);
    // After a tessellation: the triangles made before stay while the outline is point for
    // point the one they were made of (a board rebuilds every hole's outline).
    void keepIndicesIfUnchanged(const Points& before);

    // One walk of the subtraction: appends the points of one closed loop to out.
    static void process(Contour* cur, std::vector<int>& curLinks, Contour* other,
                        std::vector<int>& otherLinks, int want, int give, Points& out, int start,
                        bool active, int stop);

    // The hole rings in the order a face triangulation uses them: every hole that is not
    // part of a merged hole wholly in the list, then each such merged hole once.
    static ContourList holeRings(const ContourList& holes);

    std::vector<int> indices;
    std::vector<int> wireframeIndices;
    Points points;
    Points uv;
    Normals normals;
    std::vector<int> edgeStates;
    unsigned char dirty = 1;
    unsigned char indicesDirty = 1;

private:
    void buildIndicesWithoutHoles();
    void buildIndicesWithHoles(const ContourList& holes);
    bool removesAtMost(const std::vector<CachedContour>& pieces, const Contour* b) const;
    void splitAtCrossings(Contour* b, std::vector<int>& markA, std::vector<int>& markB);
    int linkCoincidentPoints(const Contour* b, std::vector<int>& linkA, std::vector<int>& linkB,
                             const std::vector<int>& markB) const;
    void clipToOverlap(Contour* b, std::vector<int>& linkA, std::vector<int>& linkB);
};

// Boxes apart on some axis; null boxes are apart from everything, infinite ones from nothing.
bool boundsApart(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b);

} // namespace render
