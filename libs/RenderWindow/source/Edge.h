#pragma once

#include "CombinedContour.h"
#include "ContourNormal.h"
#include "MaterialEx.h"

#include <OgreAxisAlignedBox.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace render {

class Hole;
class MeshArea;

// The profile of one board side wall or hole wall: its type, parameters, banding material,
// the holes drilled into it and the cached two-dimensional cross-section.
class Edge
{
public:
    enum EdgeType {
        eNoProfile = 0,
        eRoundOver = 1,
        eCove = 2,
        eChamfer = 3,
        eVGroove = 4,
        eFullBullNose = 5,
        eBullNose = 6,
        eDovetailGroove = 7,
        eRoman = 8,
        eStep = 9,
        eGroove = 10,
        eOuterJoinery = 11,
        eSlant = 12,
        eRoundOverCut = 13,
        eCoveCut = 14,
        eChamferCut = 15,
        eVGrooveCut = 16,
        eFullBullNoseCut = 17,
        eBullNoseCut = 18,
        eRomanCut = 19,
        eDovetailTongue = 20,
        eRoundOverLower = 21,
        eCoveLower = 22,
        eChamferLower = 23,
        eVGrooveLower = 24,
        eBullNoseLower = 25,
        eRomanLower = 26,
        eBanding = 27
    };

    // Everything one sweep of the profile along a segment needs besides the buffers.
    struct Segment
    {
        Ogre::Vector2 p0{0.0f, 0.0f};
        Ogre::Vector2 p1{0.0f, 0.0f};
        Ogre::Vector2 startNormal{0.0f, 0.0f};
        Ogre::Vector2 endNormal{0.0f, 0.0f};
        Ogre::Vector2 startCut{0.0f, 0.0f};
        Ogre::Vector2 endCut{0.0f, 0.0f};
        bool startJoined = false;
        bool endJoined = false;
        bool continues = false;
        bool flipped = false;
        Ogre::Vector2 span{0.0f, 0.0f};
        bool heightAlongY = true;
        Ogre::Vector3 translation{0.0f, 0.0f, 0.0f};
        Ogre::Quaternion rotation = Ogre::Quaternion::IDENTITY;
    };

    Edge() = default;

    void setParameters(const float* a, int aCount, const float* b, int bCount, const float* c,
                       int cCount, bool flipX, bool flipY);
    void setRotation(float angle);
    void setMaterial(const std::string& name, const Ogre::Vector2& scale, float rotation,
                     const Ogre::Vector2& offset);
    const MaterialEx* getMaterial() const;

    float getWidth(float thickness) const;
    float getExtrusionWidth(float thickness) const;
    bool hasOuterJoinery() const;
    static bool validate(float thickness, int type, const float* a, const float* b,
                         const float* c);

    // Sizes of one segment's two rings and sides and of one cap.
    void getSize(std::uint64_t& ringVertices, std::uint64_t& sideIndices,
                 std::uint64_t& sideWireframeIndices, std::uint64_t& capVertices,
                 std::uint64_t& capIndices, std::uint64_t& capWireframeIndices) const;

    void tesselate(float thickness) const;
    void updateOrdering() const;
    void computeFlatNormals() const;

    // Sweeps the profile along one segment into the areas at the counters; the counters and
    // the box change only when the whole band was written.
    bool appendMesh(std::uint64_t& vertexCounter, std::uint64_t& indexCounter,
                    std::uint64_t& wireframeIndexCounter, float& textureLength,
                    const MaterialEx& material, const Segment& segment, MeshArea& area,
                    MeshArea* twin, Ogre::AxisAlignedBox& box) const;

    // Edge holes in the edge's frame: a position (u, v) becomes (u, 0, v). Return the id.
    std::int32_t addHole(const Ogre::Vector2& position, const Ogre::Vector2& offset,
                         float diameter, float depth, bool valid);
    std::int32_t addHole(int orientation, int quadrant, const Ogre::Vector2& position,
                         const Ogre::Vector2& offset, const Ogre::Vector3& dimensions, bool valid,
                         bool oval);
    // Unknown ids and holes of the other kind are left alone.
    void updateHole(std::int32_t id, const Ogre::Vector2& position, const Ogre::Vector2& offset,
                    float diameter, float depth, bool valid);
    void updateHole(std::int32_t id, int orientation, int quadrant, const Ogre::Vector2& position,
                    const Ogre::Vector2& offset, const Ogre::Vector3& dimensions, bool valid,
                    bool oval);
    Hole* getHole(std::int32_t id) const;
    void removeHole(std::int32_t id);

    // True when the profile is turned by a right angle.
    bool isTurned() const;

    mutable std::vector<std::int32_t> mCachedIndices;
    mutable std::vector<std::int32_t> mCachedWireframeIndices;
    mutable std::vector<Ogre::Vector2> mPoints;
    mutable std::vector<ContourNormal> mNormals;
    std::map<std::int32_t, std::shared_ptr<Hole>> mHoles;
    mutable float mThickness = 0.0f;
    CombinedContour mWallContour;
    float mProfileStart = 0.0f;
    float mProfileLength = 0.0f;
    float mBaseWidth = 0.0f;
    float mDepthOffset = 0.0f;
    float mRotation = 0.0f;
    float mLength = 0.0f;
    MaterialEx mMaterial;
    std::int32_t mJoineryType = 0;
    std::int32_t mType = eNoProfile;
    float mA[3] = {0.0f, 0.0f, 0.0f};
    float mB[3] = {0.0f, 0.0f, 0.0f};
    float mC[2] = {0.0f, 0.0f};
    bool mFlipX = false;
    bool mFlipY = false;
    bool mValid = true;
    mutable bool mDirty = true;

private:
    void rotateProfile() const;
    void mirrorProfile(float thickness) const;
};

} // namespace render
