#pragma once

#include "Contour.h"

#include <OgreQuaternion.h>

#include <cstdint>
#include <map>
#include <string>

namespace render {

class Edge;
class MergedHole;
class MeshArea;
class MeshShape;

// The outline of a hole in a board face or edge. Coordinates are (u, h, v): the outline
// plane in u and v, the depth axis in h.
class Hole : public Contour
{
public:
    // Visibility of the wall from a point to the next.
    enum AttributeType { eVisible = 0, eHidden = 1, eVisibleWithinLimits = 2 };

    Hole();

    bool getSide() override;

    // (from, to) on the depth axis.
    virtual Ogre::Vector2 getDepthLimits() const = 0;
    virtual void getEdgeSize(std::uint64_t& vertexCount, std::uint64_t& indexCount,
                             std::uint64_t& wireframeIndexCount) = 0;
    virtual void appendEdges(std::uint64_t& vertexCount, std::uint64_t& indexCount,
                             std::uint64_t& wireframeIndexCount, MeshArea& area, MeshArea* twin,
                             const MaterialEx& material, Ogre::AxisAlignedBox& box, bool mirror,
                             float thickness, bool farEnd, const Ogre::Vector3& position,
                             const Ogre::Quaternion& rotation) = 0;
    virtual void setEdgeMaterial(const std::string& name, const Ogre::Vector2& scale,
                                 float rotation, const Ogre::Vector2& offset) = 0;
    virtual const MaterialEx& getMaterial() const = 0;
    virtual const Ogre::Vector3& getPosition() const = 0;
    virtual float getDepth() const = 0;

    std::size_t getVisibleEdgesCount() const;
    bool isEdgeVisible(std::size_t index, Ogre::Vector2& limits) const;

    // The prism of the outline between the depth limits; the caller owns it. Null when the
    // outline has no triangles.
    MeshShape* buildShape(bool faceFrame);

    static std::int64_t msNextGeneratedId;

    std::int32_t mId;
    bool mValid = true;
    Ogre::Vector2 mOffset{0.0f, 0.0f};
    std::map<int, Ogre::Vector2> mDepthLimits;
    MergedHole* mMergedHole = nullptr; // not owned

protected:
    // Whether wall p has its own profile strip (no states, or state visible).
    bool wallVisible(std::size_t p) const;

    // Sweeps the wall profile along every visible wall, last wall first.
    void appendWalls(const Edge& profile, bool round, std::uint64_t& vertexCount,
                     std::uint64_t& indexCount, std::uint64_t& wireframeIndexCount,
                     MeshArea& area, MeshArea* twin, const MaterialEx& material,
                     Ogre::AxisAlignedBox& box, bool mirror, bool farEnd,
                     const Ogre::Vector3& position, const Ogre::Quaternion& rotation) const;

    // The box around two corners in either order, NaN taken as 0.
    static Ogre::AxisAlignedBox boxAround(Ogre::Vector3 a, Ogre::Vector3 b);

    // Tessellates the profile for the given thickness when it is in use; false when unused.
    static bool prepareProfile(const Edge& profile, float thickness);
};

} // namespace render
