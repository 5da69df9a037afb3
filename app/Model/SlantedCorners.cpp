/*
 * Starts from a flat board, slides one side along itself, then tilts the board by moving that side
 * up or down. The flags decide how the edges end. Only at the end are the corners turned to the
 * orientation and moved to the position, so all earlier steps work in board space.
 */
#include "Model/SlantedCorners.h"

#include <OgreVector.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using Face = std::array<Ogre::Vector3, 4>;

std::size_t corner(int i)
{
    // Wraps any index into 0 to 3, negative ones too: 5 gives 1 and -1 gives 3.
    return static_cast<std::size_t>(((i % 4) + 4) % 4);
}

// Unit normal of the face's plane, pointing from this face towards the other one.
Ogre::Vector3 inwardNormal(const Face& face, int side, float towardsY)
{
    const Ogre::Vector3& a = face[corner(side)];
    const Ogre::Vector3& b = face[corner(side + 1)];
    const Ogre::Vector3& c = face[corner(side + 2)];
    Ogre::Vector3 n = (b - a).crossProduct(c - a);
    n.normalise();
    return n.y * towardsY < 0.0f ? -n : n;
}

// The face keeps its length and pivots about the opposite side.
void pivotSide(Face& face, const Face& before, int side)
{
    // Corner side + 3 is joined to corner side by an edge, so d is that edge's length before the
    // tilt. With length 400 and rise 300 the tilted edge measures 500; pulling it back to 400
    // leaves a reach of 320 and a rise of 240.
    const Ogre::Vector3& hinge = before[corner(side + 3)];
    const float d = before[corner(side)].distance(hinge);
    Ogre::Vector3 dir = face[corner(side)] - hinge;
    dir.normalise();
    face[corner(side)] = hinge + dir * d;
    face[corner(side + 1)] = before[corner(side + 2)] + dir * d;
}

Face offsetFrom(const Face& reference, const Ogre::Vector3& normal, float thickness)
{
    Face other = reference;
    for (Ogre::Vector3& p : other)
        p += normal * thickness;
    return other;
}

void raise(Face& face, int side, float sideRise, float oppositeRise)
{
    face[corner(side)].y += sideRise;
    face[corner(side + 1)].y += sideRise;
    face[corner(side + 2)].y += oppositeRise;
    face[corner(side + 3)].y += oppositeRise;
}

Ogre::Vector3 oriented(const Ogre::Vector3& p, int orientation, float thickness)
{
    // Using thickness - p.y keeps cases 1 and 2 rotations; plain p.y would mirror the board.
    switch (orientation) {
    case 1: return {thickness - p.y, p.x, p.z};
    case 2: return {p.x, p.z, thickness - p.y};
    default: return p;
    }
}

} // namespace

IBoardRenderSide::FaceCorners SlantedCorners::generate(const Slant& slant, float length, float width,
                                                       float thickness, int orientation,
                                                       const geometry::Vec3& position)
{
    const int s = slant.side;
    const float W = width;
    const float L = length;
    const float T = thickness;
    std::array<Face, 2> faces;
    faces[0] = {Ogre::Vector3(0, 0, 0), Ogre::Vector3(W, 0, 0), Ogre::Vector3(W, 0, L), Ogre::Vector3(0, 0, L)};
    faces[1] = faces[0];
    for (Ogre::Vector3& p : faces[1])
        p.y = T;

    // Both corners move along the side's own line, so the outline becomes a parallelogram.
    const float h = slant.horizontal;
    for (Face& face : faces) {
        Ogre::Vector3& a = face[corner(s)];
        Ogre::Vector3& b = face[corner(s + 1)];
        if (s % 2 == 0) {
            a.x += h;
            b.x += h;
        } else {
            a.z += h;
            b.z += h;
        }
    }

    // Orientations 1 and 2 reverse the thickness axis at the end, so the rise is negated here to
    // come out right.
    const float v = orientation == 1 || orientation == 2 ? -slant.vertical : slant.vertical;
    if (v != 0.0f) {
        const float E = s % 2 == 0 ? L : W;
        // A is the other face's rise that keeps the board T thick square to the slope. With E 400,
        // v 300 and T 20, A is 305: the faces end up 25 apart vertically at both sides, which is
        // 20 across the slope.
        const float A = std::sqrt(E * E + v * v) * T / E + std::fabs(v) - T;
        const int ref = v > 0.0f ? 0 : 1;
        const float towardsOther = ref == 0 ? 1.0f : -1.0f;
        const std::array<Face, 2> before = faces;
        if (v > 0.0f) {
            raise(faces[0], s, v, 0.0f);
            raise(faces[1], s, A, A - v);
        } else {
            raise(faces[0], s, -A, -A + std::fabs(v));
            raise(faces[1], s, v, 0.0f);
        }
        // Here the edges stand square to the faces: the other face is rebuilt from the reference
        // face, replacing its raised corners. Otherwise the edges stay vertical.
        if (slant.arc || !slant.trimEdges) {
            Face reference = faces[static_cast<std::size_t>(ref)];
            if (slant.arc)
                pivotSide(reference, before[static_cast<std::size_t>(ref)], s);
            faces[static_cast<std::size_t>(ref)] = reference;
            faces[static_cast<std::size_t>(1 - ref)] =
                offsetFrom(reference, inwardNormal(reference, s, towardsOther), T);
        } else if (slant.trimOpposite) {
            Face& other = faces[static_cast<std::size_t>(1 - ref)];
            const float d = faces[0][corner(s)].distance(faces[1][corner(s)]);
            Ogre::Vector3 dir = other[corner(s + 2)] - other[corner(s + 1)];
            dir.normalise();
            // With d 25 and T 20 the square edge would lie 15 along the slope, and twice that, 30,
            // mirrors the vertical edge about it. The max keeps rounding from producing the root
            // of a negative number.
            const float shift = 2.0f * std::sqrt(std::max(0.0f, d * d - T * T));
            other[corner(s)] += dir * shift;
            other[corner(s + 1)] += dir * shift;
        }
    }

    const Ogre::Vector3 offset(static_cast<float>(position.x), static_cast<float>(position.z),
                               static_cast<float>(position.y));
    IBoardRenderSide::FaceCorners result;
    for (std::size_t f = 0; f < 2; ++f) {
        for (const Ogre::Vector3& p : faces[f]) {
            const Ogre::Vector3 q = oriented(p, orientation, T) + offset;
            result[f].push_back({q.x, q.y, q.z});
        }
    }
    // The reversed thickness axis has put face 0 at the far end, so the lists trade places.
    if (orientation == 1 || orientation == 2)
        std::swap(result[0], result[1]);
    return result;
}
