#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace render {

class CombinedShape;
class Hole;
class MeshShape;

// The collision shapes a board's hole checks reuse from one check to the next: the prisms of
// holes and the edge parts of the board's detailed mesh. Building them is the dearest part of
// a check, and a check of every hole of a board would otherwise build each prism once per hole.
//
// A prism is found by what it is built from (the hole's tessellated outline, its depth limits,
// its frame and its edge's placement), never by the hole: a hole moved, resized, given another
// profile or standing on an edge that has moved gets a prism of its own, so nothing kept can
// answer for a board that has changed since. A hole's triangles follow its outline (a contour
// marks them for rebuilding whenever its points change), so equal outlines give equal prisms.
// The edge parts are kept for one detailed mesh and one orientation and thickness.
class HoleCheckShapes
{
public:
    // Where an edge hole's prism is moved to: the start of its edge and the edge's turn.
    struct Placement
    {
        Ogre::Vector3 position;
        Ogre::Quaternion rotation;
    };
    using EdgePartsBuilder = std::function<std::unique_ptr<CombinedShape>()>;

    HoleCheckShapes();
    ~HoleCheckShapes();
    HoleCheckShapes(const HoleCheckShapes&) = delete;
    HoleCheckShapes& operator=(const HoleCheckShapes&) = delete;

    // The hole tessellated and its prism (Hole::buildShape in the frame asked for), moved by
    // the placement when one is given; null when the hole has no triangles. Owned here and
    // valid until the next trim or clear.
    const MeshShape* holeShape(Hole& hole, bool faceFrame, const Placement* placement);
    // The edge parts kept for this orientation and thickness since the last clear, or those
    // the builder makes now; null when there are none.
    const CombinedShape* edgeParts(int orientation, float thickness, const EdgePartsBuilder& build);

    // Drops every prism once more than the limit are kept; between checks, never inside one.
    void trim(std::size_t limit);
    // Drops everything: the board's detailed mesh is rebuilt.
    void clear();

    std::size_t prismCount() const { return m_prismCount; }

private:
    struct Prism;

    // Prisms by a hash of what they are built from; equal hashes are told apart by content.
    std::unordered_map<std::size_t, std::vector<std::unique_ptr<Prism>>> m_prisms;
    std::size_t m_prismCount = 0;
    std::unique_ptr<CombinedShape> m_edgeParts;
    bool m_edgePartsKept = false;
    int m_edgePartsOrientation = 0;
    float m_edgePartsThickness = 0.0f;
};

} // namespace render
