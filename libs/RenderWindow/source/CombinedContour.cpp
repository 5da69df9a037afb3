/*
 * Keeps a face as a list of separate pieces and presents them as one contour with a joined point
 * list and joined indices. A hole that crosses a piece replaces it by what is left, while holes
 * lying within a piece are assigned to it when the indices are built. Both joined lists are cached
 * behind flags and have to use the same order: a piece's points, then its hole rings, then the
 * next piece.
 */
#include "CombinedContour.h"

namespace render {

namespace {

float minimumY(const Ogre::AxisAlignedBox& box)
{
    return box.isFinite() ? box.getMinimum().y : 0.0f;
}

float maximumY(const Ogre::AxisAlignedBox& box)
{
    return box.isFinite() ? box.getMaximum().y : 0.0f;
}

} // namespace

Ogre::AxisAlignedBox CombinedContour::getBound() const
{
    return bound;
}

void CombinedContour::tesselate() {}

bool CombinedContour::getSide()
{
    return true;
}

int CombinedContour::getType() const
{
    return 2;
}

void CombinedContour::forceIndicesUpdate()
{
    indicesDirty = 1;
    for (CachedContour& piece : pieces)
        piece.forceIndicesUpdate();
}

void CombinedContour::set(const Contour& outline)
{
    // Appends a piece and leaves earlier ones in the list, while bound is replaced by that of the
    // new outline.
    pieces.emplace_back();
    CachedContour& piece = pieces.back();
    bound = outline.getBound();
    piece.points = outline.getPoints();
    piece.bottom = minimumY(bound);
    piece.top = maximumY(bound);
}

bool CombinedContour::subtract(Contour* hole)
{
    // One call cuts the first piece the hole crosses and then returns.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (!pieces[k].intersects(hole))
            continue;
        std::vector<CachedContour> remainders;
        if (!pieces[k].subtract(hole, remainders, true))
            return false;
        // With an empty remainder list the piece simply disappears.
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k));
        for (CachedContour& piece : remainders) {
            // Pieces fresh from the cut have no thickness range of their own yet.
            piece.bottom = minimumY(bound);
            piece.top = maximumY(bound);
            pieces.push_back(std::move(piece));
        }
        dirty = 1;
        indicesDirty = 1;
        return true;
    }
    return false;
}

Contour::Points& CombinedContour::getPoints()
{
    if (!dirty)
        return points;
    dirty = 0;
    points.clear();
    for (CachedContour& piece : pieces) {
        points.insert(points.end(), piece.points.begin(), piece.points.end());
        for (Contour* ring : holeRings(piece.holes)) {
            const Points& hp = ring->getPoints();
            points.insert(points.end(), hp.begin(), hp.end());
        }
    }
    return points;
}

const std::vector<int>& CombinedContour::getIndices(const ContourList& holes)
{
    // While the flag is down the cached indices are returned whatever holes are passed, so a
    // change of holes needs forceIndicesUpdate() first.
    if (!indicesDirty)
        return indices;
    indicesDirty = 0;
    indices.clear();
    wireframeIndices.clear();
    std::size_t offset = 0;
    for (CachedContour& piece : pieces) {
        piece.holes.clear();
        for (Contour* hole : holes) {
            if (piece.contains(hole, false) != -1)
                piece.holes.push_back(hole);
        }
        // The piece's own cache may hold triangles of other holes.
        piece.forceIndicesUpdate();
        for (int index : piece.getIndices(piece.holes))
            indices.push_back(index + static_cast<int>(offset));
        for (int index : piece.getIndicesWireframe(piece.holes))
            wireframeIndices.push_back(index + static_cast<int>(offset));
        // A piece of 4 points with a hole ring of 4 makes the next piece start at index 8.
        offset += contributedPoints(piece);
    }
    // The joined point list follows the holes just assigned to the pieces.
    dirty = 1;
    return indices;
}

std::size_t CombinedContour::contributedPoints(const CachedContour& piece)
{
    std::size_t count = piece.points.size();
    for (Contour* ring : holeRings(piece.holes))
        count += ring->getPoints().size();
    return count;
}

} // namespace render

