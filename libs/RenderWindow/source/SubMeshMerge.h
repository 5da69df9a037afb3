#pragma once

#include "Group.h"
#include "MeshPart.h"

#include <vector>

namespace Ogre {
class Mesh;
}

namespace render {

// Joins the sub-meshes of one material into the first of them, so that a mesh built in pieces
// draws once per material and pass. The pieces stay known as parts, by their number as built;
// ranges recorded against the pieces are moved with them.
class SubMeshMerge
{
public:
    // Appends every triangle sub-mesh to the first one before it of the same material and drops
    // it; the twin (lines over the same vertices, one sub-mesh for each of the mesh's) is joined
    // alike. Returns a part for every sub-mesh as built.
    static std::vector<MeshPart> byMaterial(Ogre::Mesh& mesh, Ogre::Mesh* twin);

    // Moves a range recorded against the sub-meshes as built to where its piece lies now.
    static void move(Group& range, const std::vector<MeshPart>& parts);
};

} // namespace render
