#include "HoleCheckShapes.h"

#include "CombinedShape.h"
#include "Hole.h"
#include "MeshShape.h"

#include <cstdint>
#include <cstring>

namespace render {

namespace {

std::size_t mix(std::size_t seed, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return seed ^ (bits + 0x9e3779b9u + (seed << 6) + (seed >> 2));
}

std::size_t hashOf(const Hole& hole, bool faceFrame, const HoleCheckShapes::Placement* placement)
{
    std::size_t seed = faceFrame ? 1 : 2;
    for (const Ogre::Vector2& p : hole.points)
        seed = mix(mix(seed, p.x), p.y);
    const Ogre::Vector2 limits = hole.getDepthLimits();
    seed = mix(mix(seed, limits.x), limits.y);
    if (placement) {
        for (int axis = 0; axis < 3; ++axis)
            seed = mix(seed, placement->position[axis]);
        for (int part = 0; part < 4; ++part)
            seed = mix(seed, placement->rotation[static_cast<std::size_t>(part)]);
    }
    return seed;
}

} // namespace

struct HoleCheckShapes::Prism
{
    bool faceFrame = false;
    std::vector<Ogre::Vector2> outline;
    Ogre::Vector2 depthLimits;
    bool placed = false;
    Placement placement;
    std::unique_ptr<MeshShape> shape;

    bool builtFrom(const Hole& hole, bool frame, const Placement* where) const
    {
        if (frame != faceFrame || placed != (where != nullptr) || depthLimits != hole.getDepthLimits()
            || outline != hole.points)
            return false;
        return !where || (where->position == placement.position && where->rotation == placement.rotation);
    }
};

HoleCheckShapes::HoleCheckShapes() = default;

HoleCheckShapes::~HoleCheckShapes() = default;

const MeshShape* HoleCheckShapes::holeShape(Hole& hole, bool faceFrame, const Placement* placement)
{
    hole.tesselate();
    std::vector<std::unique_ptr<Prism>>& sameHash = m_prisms[hashOf(hole, faceFrame, placement)];
    for (const std::unique_ptr<Prism>& prism : sameHash) {
        if (prism->builtFrom(hole, faceFrame, placement))
            return prism->shape.get();
    }
    auto prism = std::make_unique<Prism>();
    prism->faceFrame = faceFrame;
    prism->outline = hole.points;
    prism->depthLimits = hole.getDepthLimits();
    prism->placed = placement != nullptr;
    if (placement)
        prism->placement = *placement;
    prism->shape.reset(hole.buildShape(faceFrame));
    if (prism->shape && placement)
        prism->shape->transform(placement->position, placement->rotation);
    sameHash.push_back(std::move(prism));
    ++m_prismCount;
    return sameHash.back()->shape.get();
}

const CombinedShape* HoleCheckShapes::edgeParts(int orientation, float thickness, const EdgePartsBuilder& build)
{
    if (!m_edgePartsKept || orientation != m_edgePartsOrientation || thickness != m_edgePartsThickness) {
        m_edgeParts = build();
        m_edgePartsKept = true;
        m_edgePartsOrientation = orientation;
        m_edgePartsThickness = thickness;
    }
    return m_edgeParts.get();
}

void HoleCheckShapes::trim(std::size_t limit)
{
    if (m_prismCount <= limit)
        return;
    m_prisms.clear();
    m_prismCount = 0;
}

void HoleCheckShapes::clear()
{
    m_prisms.clear();
    m_prismCount = 0;
    m_edgeParts.reset();
    m_edgePartsKept = false;
}

} // namespace render
