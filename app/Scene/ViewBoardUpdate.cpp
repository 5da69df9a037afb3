// Copying a model board into its render board: size, outline, materials, holes, edge treatments.
#include "Scene/ViewRoutines.h"

#include "Scene/GraphicsHolder.h"
#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CMaterial.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/CSlantingData.h"
#include "Model/CSurface.h"
#include "Model/SlantedRenderBoard.h"
#include "Model/IModel.h"
#include "Model/ITextureImage.h"
#include "Scene/ScenePlacement.h"
#include "Tools/HoleUtils.h"
#include "commands/IController.h"

#include "Board.h"
#include "Engine/OgreEngine.h"

#include <OgreMath.h>

#include <QCoreApplication>
#include <QDebug>
#include <QPixmap>

#include <memory>

namespace ViewRoutines {

namespace {

using ScenePlacement::atLeastMinimum;

// Fallback that applyMaterial creates and uses when getOgreMaterialName returns an empty name, so
// a board whose material cannot be used is still drawn, in plain white.
constexpr const char* kDefaultMaterial = "Board Default Auto-generated BasicWhite Material";
constexpr const char* kStandardMaterial = "Standard";
// The material whose texture the library snapshots show.
constexpr int kStandardMaterialId = 2;
// Textured render materials follow the model's four material types.
constexpr int kTexturedMaterialOffset = render::Material::MT_SOLID_LUMBER_TEXTURE;
// The last of the model's texture types, 0 to 3, so it doubles as the upper bound of the range
// check in getOgreMaterialName. applyMaterial also gives this type a scale of its own.
constexpr int kObjectsTextureType = 3;

// Null while there is no controller, so callers must test the result before using it.
IModel* model()
{
    IController* controller = GET_CONTROLLER();
    return controller ? controller->accessModel() : nullptr;
}

CMaterial* modelMaterial(int id)
{
    IModel* current = model();
    return current ? current->getTexture(id) : nullptr;
}

// Quarter turns of the texture by thickness axis (rows) and grain axis (columns).
int quarterTurns(int thickness, int grain)
{
    // Negative entries turn the other way. Thickness 1 with grain 3 gives -1, which
    // getOgreMaterialName multiplies by half pi into a turn of -90 degrees.
    static constexpr int kTurns[3][4] = {{2, -1, 2, -2}, {-1, 0, 0, -1}, {2, -1, -1, -2}};
    // Both axes arrive as plain integers and index the table directly, so anything outside three
    // rows and four columns has to stop here; it means no turn.
    if (thickness < 0 || thickness > 2 || grain < 0 || grain > 3)
        return 0;
    return kTurns[thickness][grain];
}

// Objects textures span the face once; their scale is the face's size, turned with the grain.
Ogre::Vector2 objectsTextureScale(const CBoard& board)
{
    // The two face dimensions come back as a pair and are exchanged for some axis combinations:
    // thickness 0 swaps for grain 1 and 2, thickness 1 for every grain but 1, thickness 2 for
    // every grain but 3. With thickness 0 and a pair (600, 400), grain 0 gives the scale (600,
    // 400) and grain 1 gives (400, 600).
    const int thickness = board.getBoardThicknessDirection();
    const int grain = board.getBoardGrainDirection();
    const auto [a, b] = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(thickness, grain, board.getDimensions());
    const bool swap = (thickness == 0 && grain != 0 && grain != 3) || (thickness == 1 && grain != 1)
                      || (thickness == 2 && grain != 3);
    return swap ? Ogre::Vector2(static_cast<float>(b), static_cast<float>(a))
                : Ogre::Vector2(static_cast<float>(a), static_cast<float>(b));
}

// Only RGB black with zero alpha stands for "no colour set". Opaque black differs from it in alpha
// alone and therefore counts as a real override.
bool hasColourOverride(const QColor& colour)
{
    return !(colour.spec() == QColor::Rgb && colour.red() == 0 && colour.green() == 0 && colour.blue() == 0
             && colour.alpha() == 0);
}

QString translated(const char* text)
{
    return QCoreApplication::translate("ViewRoutines", text);
}

// Tells two failures apart: a null material is an id the model does not know, otherwise the
// material exists but its picture could not be used. A material without an image is reported with
// empty paths.
void reportMaterialProblem(const CBoard& board, const CMaterial* material, QStringList& messages)
{
    const QString name = QString::fromStdString(board.getName());
    if (!material) {
        messages.append(translated("Board '%1' has unknown material.").arg(name));
        return;
    }
    const ITextureImage* image = material->textureImage();
    messages.append(translated("Board '%1' has invalid material '%2': missing/corrupted texture '%3' (%4).")
                        .arg(name, QString::fromStdString(material->getName()), image ? image->path() : QString(),
                             image ? image->realPath() : QString()));
}

// Render board space: thickness along z (0), x (1) or y (2).
render::Board::BoardOrientation boardOrientation(eDimensionNames thickness)
{
    if (thickness == eWidth)
        return render::Board::ThicknessAlongX;
    if (thickness == eDepth)
        return render::Board::ThicknessAlongY;
    return render::Board::ThicknessAlongZ;
}

// Sets size, position and orientation. A slanted board takes its size from the slanting data,
// already named by width, depth and height, while other boards go through UpdateViewObjectsDim;
// both paths end in the same orientation rule.
void placeBoard(CBoard* board, render::Board* viewBoard)
{
    const CSlantingData* slanting = board->isSlanted() ? board->getSlantingData() : nullptr;
    if (slanting) {
        const geometry::Vec3& c = board->getCoordinates();
        viewBoard->set(Ogre::Vector3(atLeastMinimum(slanting->getWidth()), atLeastMinimum(slanting->getDepth()),
                                     atLeastMinimum(slanting->getHeight())));
        // The same axis change as in UpdateViewObjectsDim: model coordinates (10, 20, 30) become
        // the render position (20, 30, 10).
        viewBoard->setPosition(static_cast<float>(c.y), static_cast<float>(c.z), static_cast<float>(c.x));
    } else {
        UpdateViewObjectsDim(board, viewBoard);
    }
    ScenePlacement::applyOrientation(*board, *viewBoard);
}

// Face registrations depend on the board's orientation, because initSurfaces picks the render face
// from it. When the orientation changes, the old entries are dropped and edges and surfaces are
// registered again; otherwise lookups by face would return the index of the opposite side.
void orientBoard(CBoard* board, render::Board* viewBoard, GraphicsHolder* holder)
{
    const render::Board::BoardOrientation orientation = boardOrientation(board->getBoardThicknessDirection());
    if (orientation == viewBoard->getBoardOrientation())
        return;
    viewBoard->setOrientation(orientation, false);
    holder->clear_faces(viewBoard);
    initEdges(board, viewBoard, holder);
    initSurfaces(board, viewBoard, holder);
}

// Rebuilds the outline from nothing, one point for each entry in the edge order.
void copyOutline(const CBoard& board, render::Board& viewBoard)
{
    render::OuterContour& outline = viewBoard.outline();
    outline.clean();
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        const CControlPoint* point = board.getContourPointByIndex(i);
        // A missing point still takes its place in the outline. Skipping it would shift the later
        // points against the edge indices that initEdges registered from the same count.
        if (!point) {
            outline.addPoint(Ogre::Vector2::ZERO);
            continue;
        }
        const Ogre::Vector2 location(static_cast<float>(point->getLocationX()), static_cast<float>(point->getLocationY()));
        const Ogre::Vector2 t1(static_cast<float>(point->getTangent1X()), static_cast<float>(point->getTangent1Y()));
        const Ogre::Vector2 t2(static_cast<float>(point->getTangent2X()), static_cast<float>(point->getTangent2Y()));
        // A null tangent marks a straight side. The first tangent belongs to the segment arriving
        // at the point and the second to the one leaving it, so a point may join a line to a
        // curve.
        outline.addPoint(location, point->getIsPrevSpline() ? &t1 : nullptr, point->getIsSpline() ? &t2 : nullptr);
    }
}

// The board's material everywhere and on every registered surface.
void applyMaterial(CBoard* board, render::Board* viewBoard, GraphicsHolder* holder, QStringList* messages)
{
    // Filled by getOgreMaterialName together with the rotation; both hold usable values even when
    // no name comes back.
    Ogre::Vector2 scale(1, 1);
    double rotation = 0;
    const int materialId = board->getTextureId();
    std::string name = getOgreMaterialName(materialId, board->getBoardThicknessDirection(),
                                           board->getBoardGrainDirection(), scale, rotation);
    const CMaterial* material = modelMaterial(materialId);
    // Callers that do not collect problems pass null for the messages; the fallback below applies
    // either way.
    if (messages && name.empty())
        reportMaterialProblem(*board, material, *messages);
    // Replaces the scale taken from the material, since this texture type is fitted to the face
    // and not repeated at the material's own scale.
    if (material && material->getTextureType() == kObjectsTextureType)
        scale = objectsTextureScale(*board);
    if (name.empty()) {
        render::OgreEngine::instance()->createMaterial(kDefaultMaterial, render::Material::MT_DEFAULT,
                                                       Ogre::ColourValue::White, 0);
        name = kDefaultMaterial;
    }
    const float turn = static_cast<float>(rotation);
    viewBoard->setMaterial(name, scale, turn, Ogre::Vector2::ZERO);
    // The board-wide call comes first, then each surface receives the same material under its
    // model id. The index from the registry is not used further: the lookup only tests that the
    // surface is registered.
    for (int n = 0; n < board->surfaces().size(); ++n) {
        int id = -1;
        const CSurface* surface = board->getSurfaceByNumber(n, id);
        FaceIdentifier face;
        int index = -1;
        if (surface && surface->getIdentifier(&face) && holder->getFaceIndex(face, index))
            viewBoard->setMaterial(surface->modelId(), name, scale, turn, Ogre::Vector2::ZERO);
    }
}

// A hole without an identifier is drawn but gets no registry entry, so it cannot be found through
// the registry later.
void registerHole(const CHole& hole, render::Hole* viewHole, GraphicsHolder* holder)
{
    AttributeIdentifier attribute;
    if (viewHole && hole.getIdentifier(&attribute))
        holder->insertAttribute(attribute, viewHole);
}

void addSurfaceHoles(const CSurface& surface, render::Board* viewBoard, GraphicsHolder* holder)
{
    // The profile follows the face the hole is drilled from: surface 0 flips it.
    const bool flip = surface.modelId() == 0;
    // The loop number is a position in the collection, and the id is returned separately. An empty
    // position is logged and skipped, so the remaining holes are still drawn.
    for (int n = 0; n < surface.getHoles().size(); ++n) {
        int id = -1;
        const CHole* hole = surface.getHoleByNumber(n, id);
        if (!hole) {
            qWarning() << "NULL surface hole!";
            continue;
        }
        registerHole(*hole, addViewHole(viewBoard, *hole, kSurfaceHoleEdge, flip), holder);
    }
}

// Edge holes pass false for the flip; only holes drilled from a surface have a side to choose. The
// edge index is the position in the edge order, the same number initEdges registers.
void addEdgeHoles(const CEdge& edge, int edgeIndex, render::Board* viewBoard, GraphicsHolder* holder)
{
    for (int n = 0; n < edge.getHoles().size(); ++n) {
        int id = -1;
        const CHole* hole = edge.getHoleByNumber(n, id);
        if (!hole) {
            qWarning() << "NULL edge hole!";
            continue;
        }
        registerHole(*hole, addViewHole(viewBoard, *hole, edgeIndex, false), holder);
    }
}

// Order matters at each edge: UpdateContouring sets the edge's own profile first, and UpdateEdging
// may then set the profile of the same edge again to suit its band.
void applyEdges(CBoard* board, render::Board* viewBoard, GraphicsHolder* holder)
{
    for (int i = 0; i < board->edgeOrderCount(); ++i) {
        CEdge* edge = board->getEdgeByIndex(i);
        if (!edge)
            continue;
        addEdgeHoles(*edge, i, viewBoard, holder);
        FaceIdentifier face;
        // Holes need only the edge index and are already added, but the three treatments find
        // their edge through the registry and cannot work without an identifier.
        if (!edge->getIdentifier(&face))
            continue;
        UpdateContouring(face, viewBoard, edge->contouring(), edge->joinery(), holder);
        UpdateJoinery(face, edge->joinery(), holder);
        UpdateEdging(face, edge->edging(), board, viewBoard, holder);
    }
}

// Distance between the two end points, which for a curved edge is the chord and not the arc. It is
// 0 when either end is missing.
double straightLength(const CEdge& edge)
{
    const CControlPoint* start = edge.startPoint();
    const CControlPoint* end = edge.endPoint();
    if (!start || !end)
        return 0;
    const Ogre::Vector2 a(static_cast<float>(start->getLocationX()), static_cast<float>(start->getLocationY()));
    const Ogre::Vector2 b(static_cast<float>(end->getLocationX()), static_cast<float>(end->getLocationY()));
    return a.distance(b);
}

} // namespace

// Creates the render hole and its wall profile and returns the hole for registration. The edge
// index selects the kind: values above kSurfaceHoleEdge address an edge, kSurfaceHoleEdge itself
// the board's face. Round holes are described by diameter and depth, others by size.
render::Hole* addViewHole(render::Board* board, const CHole& hole, int edgeIndex, bool flip)
{
    const bool inEdge = edgeIndex > kSurfaceHoleEdge;
    const HoleViewData data = HoleUtils::getHoleData(hole, inEdge);
    const auto diameter = static_cast<float>(data.diameter);
    const auto depth = static_cast<float>(data.depth);
    if (inEdge) {
        // A hole in an edge lies in the plane of that edge, so only two coordinates of the
        // position are passed on.
        const Ogre::Vector2 position(data.position.x, data.position.y);
        const int id = data.round ? board->addEdgeHole(edgeIndex, position, diameter, depth, data.positionValid)
                                  : board->addEdgeHole(edgeIndex, 1, data.edgeQuadrant, position, data.size,
                                                       data.positionValid, data.oval);
        if (hole.contouring())
            UpdateHoleContouring(board, hole.contouring(), id, data.round, false, edgeIndex);
        return board->getEdgeHole(edgeIndex, id);
    }
    const int id = data.round ? board->addHole(data.position, diameter, depth, data.positionValid)
                              : board->addHole(data.orientation, data.position, data.size, data.angle, false,
                                               data.positionValid, data.oval);
    UpdateHoleContouring(board, hole.contouring(), id, data.round, flip, kSurfaceHoleEdge);
    return board->getHole(id);
}

// Changes a hole that is already on the board, addressed by its render id, so nothing is added or
// registered here. The edge index and flip must be chosen as they were for addViewHole, since the
// id is looked up among that edge's holes or the board's holes accordingly.
void updateViewHole(render::Board* board, const render::Hole& viewHole, const CHole& hole, int edgeIndex, bool flip)
{
    const bool inEdge = edgeIndex > kSurfaceHoleEdge;
    const HoleViewData data = HoleUtils::getHoleData(hole, inEdge);
    const auto diameter = static_cast<float>(data.diameter);
    const auto depth = static_cast<float>(data.depth);
    const int id = viewHole.mId;
    if (inEdge) {
        const Ogre::Vector2 position(data.position.x, data.position.y);
        if (data.round)
            board->updateEdgeHole(edgeIndex, id, position, diameter, depth, data.positionValid);
        else
            board->updateEdgeHole(edgeIndex, id, 1, data.edgeQuadrant, position, data.size, data.positionValid,
                                  data.oval);
    } else if (data.round) {
        board->updateHole(id, data.position, diameter, depth, data.positionValid);
    } else {
        board->updateHole(id, data.orientation, data.position, data.size, data.angle, false, data.positionValid,
                          data.oval);
    }
    // Without a contouring the wall profile is cleared, on edges as on surfaces.
    UpdateHoleContouring(board, hole.contouring(), id, data.round, inEdge ? false : flip, inEdge ? edgeIndex : kSurfaceHoleEdge);
}

// Rebuilds the whole render board from the model. The steps depend on each other: faces must be
// registered for the final orientation before materials and edge treatments look them up, and the
// outline must be in place before edges are treated. The faces must already have been registered
// once, as insertViewBoard does, because orientBoard registers them again only when the
// orientation changes. The messages may be null.
void UpdateViewBoard(CBoard* board, render::Board* viewBoard, GraphicsHolder* holder, QStringList* messages)
{
    viewBoard->clean();
    // The holes are added and registered afresh further down, so the entries of the previous pass
    // have to go first.
    holder->clear_attributes(viewBoard);
    placeBoard(board, viewBoard);
    orientBoard(board, viewBoard, holder);
    if (board->isSlanted())
        slantRenderBoard(*board->getSlantingData(), *viewBoard);
    copyOutline(*board, *viewBoard);
    applyMaterial(board, viewBoard, holder, messages);
    for (int n = 0; n < board->surfaces().size(); ++n) {
        int id = -1;
        if (const CSurface* surface = board->getSurfaceByNumber(n, id))
            addSurfaceHoles(*surface, viewBoard, holder);
    }
    applyEdges(board, viewBoard, holder);
    // Applied after the regular material, so that the colour lies over it and does not get
    // replaced by it.
    if (hasColourOverride(board->getColor()))
        viewBoard->setTemporaryColorMaterial(board->getColor());
    // The steps above only prepare the board; this single call at the end brings them into effect
    // together.
    viewBoard->update(render::Object::AllPending);
}

// Shorthand for the shared registry; callers with a registry of their own use the overload that
// takes one.
bool refreshViewBoard(const CBoard& board, QStringList& messages)
{
    return refreshViewBoard(board, messages, GraphicsHolder::m_instance);
}

// Returns false, leaving the messages untouched, when the board has no identifier or no render
// board is registered under it. True means the update ran, even if it reported a material problem.
bool refreshViewBoard(const CBoard& board, QStringList& messages, GraphicsHolder& holder)
{
    ItemIdentifier id;
    if (!board.getIdentifier(&id))
        return false;
    render::Board* viewBoard = holder.getItem<render::Board>(id);
    if (!viewBoard)
        return false;
    // The update only reads the model board.
    UpdateViewBoard(const_cast<CBoard*>(&board), viewBoard, &holder, &messages);
    return true;
}

// Makes sure the engine has the material and returns its name, with texture scale and rotation in
// radians as outputs. An empty name means unusable: unknown id, no image, or a texture that could
// not be created. The outputs are reset first, so an unknown id leaves scale (1, 1) and rotation
// 0.
std::string getOgreMaterialName(int materialId, eDimensionNames thickness, eDimensionNames grain,
                                Ogre::Vector2& scale, double& rotation)
{
    scale = Ogre::Vector2(1, 1);
    rotation = 0;
    const CMaterial* material = modelMaterial(materialId);
    if (!material)
        return std::string();
    rotation = quarterTurns(thickness, grain) * Ogre::Math::HALF_PI;
    const ITextureImage* image = material->textureImage();
    if (!image)
        return std::string();
    // The image hash serves as the name of both texture and material, so the name follows the
    // picture and not the material's id.
    const std::string name = image->hash().toStdString();
    // The horizontal scale is negated, which mirrors the texture: factors 2 and 3 give (-2, 3).
    scale = Ogre::Vector2(-static_cast<float>(material->getScaleX()), static_cast<float>(material->getScaleY()));
    render::OgreEngine* engine = render::OgreEngine::instance();
    const double transparency = material->getOpacity();
    // An empty path marks a colour material, whose colour is read from the first pixel of its
    // thumbnail.
    if (material->getPath().empty()) {
        // A colour material draws its colour alone: its picture is never made a texture, whose
        // mipmaps the graphics driver would otherwise build with shaders compiled for them.
        const QColor corner = material->getThumbnail().pixelColor(0, 0);
        engine->createMaterial(name, render::Material::MT_DEFAULT,
                               Ogre::ColourValue(static_cast<float>(corner.redF()), static_cast<float>(corner.greenF()),
                                                 static_cast<float>(corner.blueF()), static_cast<float>(corner.alphaF())),
                               transparency);
        return name;
    }
    if (!engine->createTexture(name, QPixmap::fromImage(material->getFullImage())))
        return std::string();
    const int type = material->getTextureType();
    // Shifts model types 0 to 3 onto the consecutive textured render types, so type 0 becomes
    // solid lumber. Any other value gets the default type, as an unchecked cast could name a
    // material type that does not exist.
    const int renderType = type >= 0 && type <= kObjectsTextureType ? type + kTexturedMaterialOffset
                                                                     : render::Material::MT_DEFAULT;
    engine->createMaterial(name, static_cast<render::Material::MaterialType>(renderType), name, transparency);
    return name;
}

// Does nothing when the material or its picture is missing. The material itself is created only if
// the engine does not have it yet, so repeated calls are harmless to an existing one.
void createStandardMaterial()
{
    const CMaterial* material = modelMaterial(kStandardMaterialId);
    if (!material || !material->textureImage())
        return;
    const std::string name = material->textureImage()->hash().toStdString();
    render::OgreEngine* engine = render::OgreEngine::instance();
    engine->createTexture(name, QPixmap::fromImage(material->getFullImage()));
    if (!engine->getMaterial(kStandardMaterial))
        engine->createMaterial(kStandardMaterial, render::Material::MT_SOLID_LUMBER_TEXTURE, name, 0);
}

// Converts the contouring into profile arrays and hands them to the hole with the given id. With a
// null contouring the parameters keep their initial state, and that is what the hole receives.
void UpdateHoleContouring(render::Board* board, CContouring* contouring, int holeId, bool rounded, bool flip,
                          int edgeIndex)
{
    ProfileParams p;
    // The horizontal flip is an exclusive or: a contouring flipped by itself on a face that also
    // flips ends up unflipped, while either one alone flips it.
    if (contouring)
        CModelVerificationRoutines::convertContouringParams(
            static_cast<eContouringType>(contouring->getContouringType()), contouring->getDimension(), p,
            contouring->getIsFlippedX() != flip, contouring->getIsFlippedY());
    const int type = p.type;
    // Edge holes and surface holes are numbered separately, so the id means nothing without
    // knowing which of the two it belongs to.
    if (edgeIndex >= kSurfaceHoleEdge + 1) {
        if (rounded)
            board->setEdgeHoleEdge(holeId, edgeIndex, type, p.a1.data(), p.count1, p.a2.data(), p.count2,
                                   p.a3.data(), p.count3, false, false);
        else
            board->setEdgeHoleEdge(holeId, edgeIndex, 0, type, p.a1.data(), p.count1, p.a2.data(), p.count2,
                                   p.a3.data(), p.count3, false, false);
        return;
    }
    if (rounded)
        board->setHoleEdge(holeId, type, p.a1.data(), p.count1, p.a2.data(), p.count2, p.a3.data(), p.count3, false,
                           false);
    else
        board->setHoleEdge(holeId, 0, type, p.a1.data(), p.count1, p.a2.data(), p.count2, p.a3.data(), p.count3,
                           false, false);
}

// Shapes an edge from its contouring or, only when there is none, from an inner joinery, which is
// drawn as an edge profile too. With neither, or with a face that is not registered, the edge is
// left as it is.
void UpdateContouring(FaceIdentifier& face, render::Board* board, CContouring* contouring, CJoinery* joinery,
                      GraphicsHolder* holder)
{
    int e = -1;
    if (!holder->getFaceIndex(face, e))
        return;
    ProfileParams p;
    // Contouring type 0 means no contouring and lets the joinery have its turn.
    if (contouring && contouring->getContouringType() != 0) {
        CModelVerificationRoutines::convertContouringParams(
            static_cast<eContouringType>(contouring->getContouringType()), contouring->getDimension(), p,
            contouring->getIsFlippedX(), contouring->getIsFlippedY());
        board->setEdge(e, static_cast<float>(contouring->getOffset()), static_cast<float>(contouring->getLenght()));
    } else if (joinery
               && CModelVerificationRoutines::isInnerJoineryType(static_cast<eJoineryType>(joinery->getJoineryType()))) {
        bool flipped = false;
        bool second = false;
        CModelVerificationRoutines::convertInnerJoineryContouringParams(joinery, p, flipped, second, -1, nullptr);
        board->setEdge(e, static_cast<float>(joinery->getOffset()), static_cast<float>(joinery->getLenght()));
    } else {
        return;
    }
    // Completes both branches: they set where the profile starts and how long it runs, this call
    // sets its shape.
    board->setEdge(e, p.type, p.a1.data(), p.count1, p.a2.data(), p.count2, p.a3.data(), p.count3, false, false);
}

// Handles outer joinery only; inner types are drawn by UpdateContouring. The model supplies the
// edge for its length, the registry supplies the render board and the edge index.
void UpdateJoinery(FaceIdentifier& face, CJoinery* joinery, GraphicsHolder* holder)
{
    int e = -1;
    IModel* current = model();
    if (!joinery || !current || !holder->getFaceIndex(face, e))
        return;
    const auto type = static_cast<eJoineryType>(joinery->getJoineryType());
    const auto* edge = dynamic_cast<const CEdge*>(current->getEntityFromId(face));
    // The identifier part of a face names the board it lies on, which is the key the render board
    // is registered under.
    render::Board* board = holder->getItem<render::Board>(ItemIdentifier(static_cast<const ItemIdentifier&>(face)));
    if (!edge || !board || !CModelVerificationRoutines::isOuterJoineryType(type))
        return;
    JoineryParams params;
    CModelVerificationRoutines::convertJoineryParams(type, joinery->getDimension(), params);
    // A vertical offset of -1 stands for "centred"; any real offset is passed through unchanged.
    const float vertical = joinery->getIsVCentered() ? -1.0f : static_cast<float>(joinery->getVOffset());
    const double length = joinery->getLenght();
    // Horizontal centring is worked out here: on an edge 600 long, a joinery of length 100 starts
    // at (600 - 100) * 0.5 = 250.
    const double horizontal =
        joinery->getIsHCentered() ? (straightLength(*edge) - length) * 0.5 : joinery->getOffset();
    board->setJoinery(e, static_cast<float>(horizontal), static_cast<float>(length));
    board->setJoinery(e, params.type, vertical, params.a, static_cast<float>(joinery->getHeigth()), params.c, false,
                      false);
}

// Sets the edge band and, if it has a thickness, a profile that fits it. Material id 0 means no
// edging, yet setEdging is still called with a zero band and an empty name, so the edge does not
// keep earlier values.
void UpdateEdging(FaceIdentifier& face, CEdging* edging, CBoard* board, render::Board* viewBoard,
                  GraphicsHolder* holder)
{
    int e = -1;
    if (!holder->getFaceIndex(face, e))
        return;
    std::string name;
    double band = 0;
    Ogre::Vector2 scale(1, 1);
    if (edging && edging->getMaterialId() != 0) {
        if (modelMaterial(edging->getMaterialId())) {
            double rotation = 0;
            name = getOgreMaterialName(edging->getMaterialId(), board->getBoardThicknessDirection(),
                                       board->getBoardGrainDirection(), scale, rotation);
        }
        // Taken even when the material is unknown: the band still shortens the board, only without
        // a material name.
        band = edging->getShortensBy();
    }
    viewBoard->setEdging(e, band, name, scale, 0, Ogre::Vector2::ZERO);
    render::Edge* edge = viewBoard->getEdge(e);
    if (band == 0 || !edge)
        return;
    const double thickness =
        Board2DDimensionBasedOn3D::findThickness(board->getBoardThicknessDirection(), board->getDimensions());
    // The profile is made for this one call and freed on return. It goes through UpdateContouring
    // like a contouring from the model, with no joinery to fall back on.
    std::unique_ptr<CContouring> profile(
        CModelVerificationRoutines::createEdgingContouring(thickness, edge->mLength, band));
    if (profile)
        UpdateContouring(face, viewBoard, profile.get(), nullptr, holder);
}

} // namespace ViewRoutines
