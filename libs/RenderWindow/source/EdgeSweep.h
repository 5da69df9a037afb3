/*
 * Declares the builder of one swept piece of an edge. The object is made for one edge, segment and
 * material, and write() is its only other public method. The private steps split the work: the
 * non-const ones prepare the profile and corners held in the members, while the const ones plan
 * positions into a Layout and write from it, so they cannot alter what was prepared.
 */
#pragma once

#include "ContourNormal.h"
#include "Edge.h"
#include "Vertex.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include <cstdint>
#include <vector>

namespace render {

class MeshArea;
struct MaterialEx;

// One sweep of an edge's profile along a straight segment: the working profile (mirrored and
// clipped as asked), its corners on the two cut lines, and the writes into the mesh areas.
class EdgeSweep
{
public:
    EdgeSweep(const Edge& edge, const Edge::Segment& segment, const MaterialEx& material);

    // The three counters are non-const references, so the call can move the caller's values on.
    // The area is required, while twin is a pointer and may be null by its type.
    bool write(std::uint64_t& vertexCounter, std::uint64_t& indexCounter,
               std::uint64_t& wireframeIndexCounter, MeshArea& area, MeshArea* twin,
               Ogre::AxisAlignedBox& box);

private:
    struct Layout
    {
        std::uint64_t startCap = 0;
        std::uint64_t startRing = 0;
        std::uint64_t endRing = 0;
        std::uint64_t endCap = 0;
        std::uint64_t vertexEnd = 0;
        std::uint64_t indexCount = 0;
        std::uint64_t wireframeCount = 0;
    };

    void takeProfile();
    void clipToSpan(float lo, float hi);
    bool computeCorners();
    bool planLayout(std::uint64_t vertexCounter, Layout& layout) const;
    bool reversedWinding() const;

    void writeVertices(const Layout& layout, MeshArea& area, MeshArea* twin,
                       Ogre::AxisAlignedBox& box) const;
    void writeIndices(const Layout& layout, std::uint64_t indexCounter, MeshArea& area) const;
    // Takes twin by reference, unlike the other writers, so the pointer given to write() must be
    // checked before it is dereferenced for this call.
    void writeWireframe(const Layout& layout, std::uint64_t counter, MeshArea& twin) const;
    void writeCap(const Layout& layout, bool start, MeshArea& area, MeshArea* twin,
                  Ogre::AxisAlignedBox& box, std::uint32_t colour) const;
    void writeRing(std::uint64_t first, bool start, MeshArea& area, MeshArea* twin,
                   Ogre::AxisAlignedBox& box, std::uint32_t colour) const;
    void writeVertex(std::uint64_t position, const Ogre::Vector3& corner, const Ogre::Vector3& normal,
              const Ogre::Vector2& planar, MeshArea& area, MeshArea* twin,
              Ogre::AxisAlignedBox& box, std::uint32_t colour) const;
    Ogre::Vector2 ringPlanar(const std::vector<Ogre::Vector3>& corners, std::size_t j,
                             bool second) const;

    // References, not copies: the edge, segment and material must outlive the sweep.
    const Edge& mEdge;
    const Edge::Segment& mSegment;
    const MaterialEx& mMaterial;
    Ogre::Vector2 mDir;
    Ogre::Vector2 mRight;
    bool mMirror = false;
    std::vector<Ogre::Vector2> mPoints;
    std::vector<ContourNormal> mNormals;
    std::vector<std::int32_t> mCap;
    std::vector<std::int32_t> mCapLines;
    std::vector<Ogre::Vector3> mStartCorners;
    std::vector<Ogre::Vector3> mEndCorners;
};

} // namespace render
