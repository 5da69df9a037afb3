/*
 * Gives the sweep tests memory to write into, counters to advance and ready-made segments and
 * edges. A test sizes a Buffers, then calls sweep repeatedly with the same Counters, so that each
 * segment is appended after the one before.
 */
#pragma once

#include "Edge.h"
#include "MeshArea.h"

#include <cstdint>
#include <vector>

namespace testing_support {

// Plain memory standing in for the locked buffers of one mesh.
struct Buffers
{
    Buffers(std::size_t vertices, std::size_t indices,
            render::MeshArea::IndexType type = Ogre::HardwareIndexBuffer::IT_16BIT)
        : vertex(vertices)
        , colour(vertices, 0)
        , index16(type == Ogre::HardwareIndexBuffer::IT_16BIT ? indices : 0)
        , index32(type == Ogre::HardwareIndexBuffer::IT_32BIT ? indices : 0)
        , area(vertex.data(), colour.data(), vertices,
               type == Ogre::HardwareIndexBuffer::IT_16BIT ? static_cast<void*>(index16.data())
                                                          : static_cast<void*>(index32.data()),
               indices, type)
    {
    }

    // Reads the entries from up to but not including to, widened to 64 bits so that callers need
    // not know the index type.
    std::vector<std::uint64_t> indices(std::uint64_t from, std::uint64_t to) const
    {
        std::vector<std::uint64_t> out;
        for (std::uint64_t k = from; k < to; ++k)
            out.push_back(area.index(k));
        return out;
    }

    // The vectors must stay declared before area: members are initialised in this order, and area
    // keeps pointers into them. Resizing a vector, or copying the whole struct, would leave area
    // pointing at other memory.
    std::vector<render::Vertex> vertex;
    std::vector<std::uint32_t> colour;
    std::vector<std::uint16_t> index16;
    std::vector<std::uint32_t> index32;
    render::MeshArea area;
};

struct Counters
{
    std::uint64_t vertices = 0;
    std::uint64_t indices = 0;
    std::uint64_t wireframe = 0;
    bool operator==(const Counters& o) const
    {
        return vertices == o.vertices && indices == o.indices && wireframe == o.wireframe;
    }
};

// A straight segment along +x whose wall faces -y, cut square at both ends.
inline render::Edge::Segment straightSegment(float length = 10.0f)
{
    render::Edge::Segment s;
    s.p0 = Ogre::Vector2(0, 0);
    s.p1 = Ogre::Vector2(length, 0);
    s.startNormal = Ogre::Vector2(0, -1);
    s.endNormal = Ogre::Vector2(0, -1);
    s.startCut = Ogre::Vector2(0, -1);
    s.endCut = Ogre::Vector2(0, 1);
    return s;
}

inline bool sweep(const render::Edge& edge, const render::Edge::Segment& segment, Counters& c,
                  Buffers& buffers, Buffers* twin, Ogre::AxisAlignedBox& box)
{
    // Starts from zero in each call, so the texture run is not carried from one segment to the
    // next, unlike the counters.
    float textureLength = 0.0f;
    return edge.appendMesh(c.vertices, c.indices, c.wireframe, textureLength, render::MaterialEx(),
                           segment, buffers.area, twin ? &twin->area : nullptr, box);
}

inline render::Edge profiledEdge(int type, std::vector<float> a, std::vector<float> b, float c0,
                                 float thickness)
{
    render::Edge edge;
    edge.mType = type;
    // The vectors' lengths are passed on as the parameter counts, while c0 serves as an array of
    // one. Tessellation follows once type and parameters are set.
    edge.setParameters(a.data(), int(a.size()), b.data(), int(b.size()), &c0, 1, false, false);
    edge.tesselate(thickness);
    return edge;
}

} // namespace testing_support
