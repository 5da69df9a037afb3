#pragma once

#include <OgreVector.h>

namespace render {

// The board mesh vertex: the whole of vertex buffer source 0.
struct Vertex
{
    Ogre::Vector3 position{0.0f, 0.0f, 0.0f};
    Ogre::Vector3 normal{0.0f, 0.0f, 0.0f};
    Ogre::Vector2 uv{0.0f, 0.0f};
};

static_assert(sizeof(Vertex) == 32, "the vertex layout is bound to 32 bytes");

} // namespace render
