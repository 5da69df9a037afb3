#pragma once

#include "Edge.h"
#include "Hole.h"

namespace render {

// A drilled hole: a circle of the diameter around the position's (u, v), from level h down
// the depth.
class RoundHole : public Hole
{
public:
    RoundHole(const Ogre::Vector3& position, float diameter, float depth);

    Ogre::AxisAlignedBox getBound() const override;
    void tesselate() override;
    int getType() const override;

    Ogre::Vector2 getDepthLimits() const override;
    void getEdgeSize(std::uint64_t& vertexCount, std::uint64_t& indexCount,
                     std::uint64_t& wireframeIndexCount) override;
    void appendEdges(std::uint64_t& vertexCount, std::uint64_t& indexCount,
                     std::uint64_t& wireframeIndexCount, MeshArea& area, MeshArea* twin,
                     const MaterialEx& material, Ogre::AxisAlignedBox& box, bool mirror,
                     float thickness, bool farEnd, const Ogre::Vector3& position,
                     const Ogre::Quaternion& rotation) override;
    void setEdgeMaterial(const std::string& name, const Ogre::Vector2& scale, float rotation,
                         const Ogre::Vector2& offset) override;
    const MaterialEx& getMaterial() const override;
    const Ogre::Vector3& getPosition() const override;
    float getDepth() const override;

    void setPosition(const Ogre::Vector3& position);
    void setDiameter(float diameter);
    void setDepth(float depth);
    void setEdge(int type, const float* a, int aCount, const float* b, int bCount,
                 const float* c, int cCount, bool flipX, bool flipY);
    const Edge& getEdge(int index = 0) const;

    // Chords of a circle of that radius for the arc tolerance: 1 to 4096.
    static int segmentCount(float radius, float tolerance);

    Ogre::Vector3 mPosition;
    float mDiameter;
    float mDepth;
    Edge mEdge;

private:
    float wallWidth() const;
};

} // namespace render
