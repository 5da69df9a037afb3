#pragma once

#include "Model/FaceIdentifier.h"
#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"
#include "Model/eElementChangeSource.h"

#include "Vec3.h"

#include <OgreVector.h>

#include <QStringList>

#include <string>

class CAssembly;
class CBoard;
class CContouring;
class CDoor;
class CDrawer;
class CEdging;
class CHardware;
class CHole;
class CJoinery;
class CProject;
class GraphicsHolder;

namespace render {
class Assembly;
class Board;
class Hardware;
class Hole;
class Object;
class Project;
} // namespace render

// The model mirrored into render objects: each insertion builds the render object of one
// entity under its container's, registers it under the entity's identifier and copies size,
// position and orientation (and, when asked, does the same for the children); each deletion
// unregisters and destroys an object with its registered subtree. A container is inserted
// before its children, which find it in the registry. The routines keep no state; messages
// about materials that cannot be shown go to the list, which may be null. GUI thread only.
//
// Axes: a model size (height, width, depth) becomes the render size (width, depth, height),
// coordinates (c0, c1, c2) the position (c1, c2, c0), angles about Z, Y, X the orientation
// (-Z, -Y, +X) in radians.
namespace ViewRoutines {

// An edge index below this names a surface hole.
constexpr int kSurfaceHoleEdge = -9999;

render::Project* insertProject(const geometry::Vec3& size, const ItemIdentifier& id, GraphicsHolder* holder,
                               QStringList* messages);
render::Project* insertProject(CProject* project, const ItemIdentifier& id, GraphicsHolder* holder,
                               QStringList* messages);
render::Assembly* insertAssembly(CAssembly* assembly, const ItemIdentifier& id, render::Project* project,
                                 GraphicsHolder* holder, bool withChildren, QStringList* messages);
render::Assembly* insertDoor(CDoor* door, const ItemIdentifier& id, GraphicsHolder* holder, bool withChildren,
                             QStringList* messages);
render::Assembly* insertDrawer(CDrawer* drawer, const ItemIdentifier& id, GraphicsHolder* holder, bool withChildren,
                               QStringList* messages);
render::Hardware* insertHardware(CHardware* hardware, const ItemIdentifier& id, GraphicsHolder* holder,
                                 bool withChildren, QStringList* messages);
render::Board* insertBoard(CBoard* board, const ItemIdentifier& id, GraphicsHolder* holder, QStringList* messages);
render::Board* insertViewBoard(CBoard* board, ItemIdentifier& id, render::Object* parent, GraphicsHolder* holder,
                               QStringList* messages);

// Registers the board's edges (face index = edge index) and its two surfaces (face index by
// the render board's orientation).
void initEdges(CBoard* board, render::Board* viewBoard, GraphicsHolder* holder);
void initSurfaces(CBoard* board, render::Board* viewBoard, GraphicsHolder* holder);
// faceType eInvalidItem removes every face of the board.
void deleteFacesInBoard(render::Board* board, GraphicsHolder* holder, eElementChangeSource faceType);

// Size and position from the model; instances for assemblies, boards, doors, drawers and hardware.
template <class M, class R>
void UpdateViewObjectsDim(M* entity, R* object);

void deleteProject(render::Project* project, ItemIdentifier& id, GraphicsHolder* holder);
void deleteAssembly(render::Assembly* assembly, ItemIdentifier& id, GraphicsHolder* holder);
void deleteDoor(render::Assembly* door, ItemIdentifier& id, GraphicsHolder* holder);
void deleteDrawer(render::Assembly* drawer, ItemIdentifier& id, GraphicsHolder* holder);
void deleteHardware(render::Assembly* hardware, ItemIdentifier& id, GraphicsHolder* holder);
void deleteBoard(render::Board* board, ItemIdentifier& id, GraphicsHolder* holder);

// Copies the model board into its render board (size, slant, outline, materials, holes with
// their profiles, edge profiles, joinery, banding, colour override) and updates it.
void UpdateViewBoard(CBoard* board, render::Board* viewBoard, GraphicsHolder* holder, QStringList* messages);
// UpdateViewBoard of the board's render object in the registry (the main one unless given);
// false when it has none.
bool refreshViewBoard(const CBoard& board, QStringList& messages);
bool refreshViewBoard(const CBoard& board, QStringList& messages, GraphicsHolder& holder);
// The engine material of a model material with the texture's scale and rotation on a board of
// that thickness and grain; empty when the material is unknown or its texture cannot be made.
std::string getOgreMaterialName(int materialId, eDimensionNames thickness, eDimensionNames grain,
                                Ogre::Vector2& scale, double& rotation);
void createStandardMaterial();
// edgeIndex is the edge that holds the hole, or kSurfaceHoleEdge; flip inverts the X flip.
// The render hole of a model hole on the edge with that index (kSurfaceHoleEdge: on a surface),
// with its wall profile; not registered. flip as for UpdateHoleContouring.
render::Hole* addViewHole(render::Board* board, const CHole& hole, int edgeIndex, bool flip);
// The render hole moved and resized to the model hole; a hole without contouring loses its
// wall profile.
void updateViewHole(render::Board* board, const render::Hole& viewHole, const CHole& hole, int edgeIndex, bool flip);
void UpdateHoleContouring(render::Board* board, CContouring* contouring, int holeId, bool rounded, bool flip,
                          int edgeIndex);
void UpdateContouring(FaceIdentifier& face, render::Board* board, CContouring* contouring, CJoinery* joinery,
                      GraphicsHolder* holder);
void UpdateJoinery(FaceIdentifier& face, CJoinery* joinery, GraphicsHolder* holder);
void UpdateEdging(FaceIdentifier& face, CEdging* edging, CBoard* board, render::Board* viewBoard,
                  GraphicsHolder* holder);

} // namespace ViewRoutines
