/*
 * Shows one cabinet in a 3D view with its own scene, room and registry. The constructor builds
 * scene, view and room in that order, and setPreview then either refreshes the shown objects in
 * place or clears them and builds the cabinet anew. The registry links model identifiers to render
 * objects, so a refresh can find what to change or remove, and a mouse hit can be turned back into
 * an identifier for the selection signal. The camera is saved whenever a preview is cleared, so
 * the next one can keep the viewpoint.
 */
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAPreviewLayoutWidget.h"

#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/Private/CWAOgreView.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "Scene/ScenePlacement.h"
#include "Scene/ViewRoutines.h"
#include "Shell/Config.h"
#include "commands/CController.h"

#include "Assembly.h"
#include "Board.h"
#include "Engine/OgreEngine.h"
#include "Hardware.h"
#include "Project.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMatrix3.h>
#include <OgreSceneManager.h>
#include <OgreMath.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <QDataStream>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>

namespace CabinetBuilder {

namespace {

using render::OgreEngine;
using render::View;

// A new preview shows the cabinet from the front, above and to the left: the camera stands some
// 35 degrees above the horizon and 21 to the left of straight ahead.
constexpr float kDefaultAngleX = -37.03f;
constexpr float kDefaultAngleY = -17.18f;
constexpr const char* kPreviewProperty = "CWA_PREVIEW";
// On a render board: the plain board it was last made from (plainBoardOf).
constexpr const char* kShownBoardProperty = "CWA_SHOWN_BOARD";
// The same key serves each preview: it is looked up in the widget's own registry, so two open
// previews do not clash.
const ItemIdentifier kRoomId(eProjectItem, {});
// The room of a preview opened without a project, in millimetres.
const geometry::Vec3 kDefaultRoom{3000, 3000, 3000};

// One hook shared by all preview widgets. The function-local static is made on first use, and an
// empty function tests as false, which means no hook is set.
std::function<void(CWAPreviewLayoutWidget*)>& closedHook()
{
    static std::function<void(CWAPreviewLayoutWidget*)> hook;
    return hook;
}

// Ogre refuses two scene managers of the same name, so a counter that never goes back is appended:
// the first preview gets "... Manager 1", the second "... Manager 2", even if the first is closed
// by then.
std::string uniqueSceneName()
{
    static int next = 0;
    return "Cabinet Wizard Preview Scene Manager " + std::to_string(++next);
}

// Puts every object below the assembly into the cabinet's group, out of the engine's picking
// and photo renders.
void groupChildren(render::Object& object)
{
    // The object passed in is not marked itself, only what hangs below it; a caller that wants the
    // top object marked sets the property on it.
    for (render::Object* child : object.getChildren()) {
        child->setComponentGroup(OgreEngine::CG_CABINET);
        child->setProperty(kPreviewProperty, true);
        groupChildren(*child);
    }
}

// What the render object of a plain board is made of: size, place, angles, directions, material
// and colour. Empty for a board with holes, joinery, profiles, bands, a slant or a shaped
// outline, which is made again on every result.
QByteArray plainBoardOf(const CBoard& board)
{
    // One such feature is enough to give the empty array, which refreshBoard takes as "always make
    // again".
    if (board.hasHoles() || board.hasJoinery() || board.hasContouring() || board.isShaped() || board.isSlanted())
        return {};
    // A missing edge counts like a banded one: the board cannot be described by the few values
    // below, so it is not treated as plain.
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        const CEdge* edge = board.getEdgeByIndex(i);
        if (!edge || edge->edging())
            return {};
    }
    // The values are written in a fixed order and compared as bytes, so the slightest difference
    // in one of them makes the board count as changed. A property that alters the look of a plain
    // board has to be added here, or a refresh will leave the old picture standing.
    QByteArray made;
    QDataStream out(&made, QIODevice::WriteOnly);
    for (const geometry::Vec3& v : {board.getDimensions(), board.getCoordinates()})
        out << v.x << v.y << v.z;
    out << board.getRotAngleX() << board.getRotAngleY() << board.getRotAngleZ()
        << static_cast<int>(board.getBoardThicknessDirection()) << static_cast<int>(board.getBoardGrainDirection())
        << board.getTextureId() << board.getColor();
    return made;
}

// A render object added to a shown cabinet looks as it would in a cabinet shown anew.
void showAdded(render::Object& object)
{
    object.show(true, true);
    object.showDetails(true);
}

// Size, position and orientation from the model entity again.
template <class M, class R>
void placeAgain(M& entity, R& object)
{
    // Used for the cabinet and its fronts alike. The update comes last, after size and orientation
    // have both been set.
    ViewRoutines::UpdateViewObjectsDim(&entity, &object);
    ScenePlacement::applyOrientation(entity, object);
    object.update(render::Object::AllPending);
}

// Hardware is rare in a cabinet model: it is built anew each time.
ItemIdentifier rebuildHardware(CHardware& hardware, const ItemIdentifier& identifier, GraphicsHolder& registry)
{
    // The deletion works on a copy, so the caller's identifier stays intact for the new object.
    // The old object goes before the new one is inserted, because both are registered under the
    // same identifier.
    ItemIdentifier id(identifier);
    if (auto* shown = registry.getItem<render::Assembly>(id))
        ViewRoutines::deleteHardware(shown, id, &registry);
    if (render::Hardware* made = ViewRoutines::insertHardware(&hardware, identifier, &registry, true, nullptr))
        showAdded(*made);
    return identifier;
}

// Walks by running number, which is not the identifier: with boards of ids 4 and 9, n is 0 and 1
// while the call receives 4 and 9. The first null board ends the walk, so an empty container makes
// no call.
template <class Container, class Call>
void forEachBoardOf(Container& container, Call call)
{
    int id = -1;
    for (int n = 0; CBoard* board = container.getBoardByNumber(n, id); ++n)
        call(*board, id);
}

// The same walk as forEachBoardOf, for hardware.
template <class Container, class Call>
void forEachHardwareOf(Container& container, Call call)
{
    int id = -1;
    for (int n = 0; CHardware* hardware = container.getHardwareByNumber(n, id); ++n)
        call(*hardware, id);
}

// An invalid colour in the configuration leaves the engine's light as it is. The engine is a
// single instance, so the colour is not limited to this preview.
void applyConfiguredLightColour(OgreEngine& engine)
{
    const QColor colour = Config::instance()->m_lightColor;
    if (colour.isValid())
        engine.setMainLightColor(Ogre::ColourValue(colour.redF(), colour.greenF(), colour.blueF()));
}

} // namespace

// Ogre takes colour parts from 0 to 1. The divisor must be a float: 67 / 255.0f gives about 0.26,
// where whole numbers would give 0.
const Ogre::ColourValue CWAPreviewLayoutWidget::kHighlightColour(67 / 255.0f, 89 / 255.0f, 146 / 255.0f, 1.0f);

// The room needs the scene that initialize makes, so the order of the two calls matters. Without
// an engine both return early and the widget stays empty.
CWAPreviewLayoutWidget::CWAPreviewLayoutWidget(QWidget* parent)
    : ViewLayout(parent, true), mPreviewIdentifier(std::make_unique<ItemIdentifier>())
{
    setMouseTracking(true);
    initialize();
    createRoom();
}

// Clearing the preview still reads the camera, so it comes before the views are destroyed, and the
// scene goes after everything that hangs in it. The hook is called last: it receives the pointer
// of a widget whose views and scene are already gone.
CWAPreviewLayoutWidget::~CWAPreviewLayoutWidget()
{
    if (mPreviewShown)
        clearPreview();
    mRegistry.clear_items();
    deleteRoom();
    // The views' cameras live in the scene, so the views go first.
    destroyViews();
    if (mScene)
        OgreEngine::instance()->destroySceneManager(mScene);
    if (closedHook())
        closedHook()(this);
}

// Replaces the earlier hook for all previews; an empty function switches the call off.
void CWAPreviewLayoutWidget::setClosedHook(std::function<void(CWAPreviewLayoutWidget*)> hook)
{
    closedHook() = std::move(hook);
}

// Does nothing if a scene exists already. The view starts hidden inside its frame, and
// setViewLayout shows both once the frame has its place.
void CWAPreviewLayoutWidget::initialize()
{
    OgreEngine* engine = OgreEngine::instance();
    if (mScene || !engine)
        return;
    applyConfiguredLightColour(*engine);
    mScene = engine->createSceneManager(uniqueSceneName());
    if (!mScene)
        return;

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Sunken);
    frame->hide();
    auto* view = new CWAOgreView(frame, this, View::VT_PERSPECTIVE, mScene);
    view->setViewNumber(1);
    view->setBackgroundColour(Ogre::ColourValue::White);
    auto* box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(view);
    mFrames[View::VT_PERSPECTIVE] = frame;
    view->showView(false);
    addView(view);
    // Mouse events go to the view, not to this widget; the filter is how clicks and moves reach
    // the handlers below.
    view->installEventFilter(this);
    setViewLayout(1);
}

void CWAPreviewLayoutWidget::setViewLayout(int count)
{
    const auto frame = mFrames.find(View::VT_PERSPECTIVE);
    if (frame == mFrames.end())
        return;
    // A widget can have only one layout, so the old one must go before the new one is made.
    // Deleting a layout leaves its widgets alive, so the frame can be put into the new one.
    delete layout();
    setViewCount(count);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    box->addWidget(frame->second);
    frame->second->show();
    perspectiveView()->showView(true);
}

// Only one view is ever added here, so the first is the perspective view. It is null if initialize
// found no engine or got no scene.
render::OgreView* CWAPreviewLayoutWidget::perspectiveView() const
{
    return views().empty() ? nullptr : static_cast<render::OgreView*>(views().front());
}

void CWAPreviewLayoutWidget::createRoom()
{
    if (!mScene)
        return;
    // A missing model or project is no error: the default room stands in for its dimensions.
    const IModel* model = CController::getController()->accessModel();
    const CProject* current = model ? model->getCurrentProject() : nullptr;
    mRoom = ViewRoutines::insertProject(current ? current->getProjectDimension() : kDefaultRoom, kRoomId,
                                        &mRegistry, nullptr);
    setProject(mRoom);
    mRoom->addToScene(mScene);
    mRoom->show(false, true);
}

void CWAPreviewLayoutWidget::deleteRoom()
{
    if (!mRoom)
        return;
    // The base class lets go of the room before it is deleted. The identifier is copied because
    // the constant key itself cannot be handed over for change.
    setProject(nullptr);
    ItemIdentifier id(kRoomId);
    ViewRoutines::deleteProject(mRoom, id, &mRegistry);
    mRoom = nullptr;
}

void CWAPreviewLayoutWidget::setPreview(CAssembly* assembly, bool keepCamera)
{
    setPreview(assembly, OgreEngine::OT_ASSEMBLY, keepCamera);
}

// With keepCamera set and the same cabinet on show, the objects are updated in place and the view
// is left alone. Otherwise the old preview is cleared first, so a null entity simply empties the
// view. A kind other than an assembly also ends with nothing shown.
void CWAPreviewLayoutWidget::setPreview(IEntity* entity, int kind, bool keepCamera)
{
    auto* assembly = kind == OgreEngine::OT_ASSEMBLY ? dynamic_cast<CAssembly*>(entity) : nullptr;
    if (keepCamera && assembly && showsResultOf(*assembly)) {
        refreshAssembly(*assembly);
        return;
    }
    if (mPreviewShown)
        clearPreview();
    if (!entity || !mRoom)
        return;
    mRegistry.clear_items();
    EntityGraphOperations::buildIdentifier(*entity, *mPreviewIdentifier);
    render::Object* object = createViewObject(entity, kind, *mPreviewIdentifier, mRoom);
    mRenderAssembly = qobject_cast<render::Assembly*>(object);
    if (!mRenderAssembly)
        return;
    // On failure the object is deleted again and mPreviewShown stays 0, so the next call starts
    // from an empty preview.
    if (!mRenderAssembly->addToScene(mScene)) {
        ViewRoutines::deleteAssembly(mRenderAssembly, *mPreviewIdentifier, &mRegistry);
        mRenderAssembly = nullptr;
        return;
    }
    showAssembly(kind, keepCamera);
}

// Compares identifiers, not pointers, so a newly computed assembly with the same identifier counts
// as the one on show. The check for empty ids also protects refreshAssembly, which takes the first
// id.
bool CWAPreviewLayoutWidget::showsResultOf(const CAssembly& assembly) const
{
    if (mPreviewShown != OgreEngine::OT_ASSEMBLY || !mRenderAssembly || mPreviewIdentifier->ids.empty())
        return false;
    ItemIdentifier identifier;
    EntityGraphOperations::buildIdentifier(assembly, identifier);
    return identifier == *mPreviewIdentifier;
}

// Each part found in the model is updated or added, and its identifier is noted in kept;
// removeOthers then deletes the children that the model no longer has. If a kind of part were left
// out of kept, its objects would vanish on each refresh.
void CWAPreviewLayoutWidget::refreshAssembly(CAssembly& assembly)
{
    placeAgain(assembly, *mRenderAssembly);
    const int a = mPreviewIdentifier->ids.front();
    std::vector<ItemIdentifier> kept;
    forEachBoardOf(assembly, [&](CBoard& board, int id) {
        kept.push_back(refreshBoard(board, ItemIdentifier(a, id, eBoardInAssembly)));
    });
    forEachHardwareOf(assembly, [&](CHardware& hardware, int id) {
        kept.push_back(rebuildHardware(hardware, ItemIdentifier(a, id, eHardwareInAssembly), mRegistry));
    });
    int id = -1;
    for (int n = 0; CDoor* door = assembly.getDoorByNumber(n, id); ++n)
        kept.push_back(refreshFront(*door, ItemIdentifier(a, id, eDoorInAssembly), eBoardInDoor, eHardwareInDoor));
    for (int n = 0; CDrawer* drawer = assembly.getDrawerByNumber(n, id); ++n)
        kept.push_back(
            refreshFront(*drawer, ItemIdentifier(a, id, eDrawerInAssembly), eBoardInDrawer, eHardwareInDrawer));
    removeOthers(*mRenderAssembly, kept);
    // Parts added during the refresh have no group or preview mark yet, and showAdded has switched
    // their details on, so both steps are repeated for the whole cabinet.
    groupChildren(*mRenderAssembly);
    hideDecorations();
}

// There are three ways through: an unknown board is inserted, a plain board with unchanged values
// is left alone, and any other is made again in place. The identifier is returned in each case for
// the caller's kept list.
ItemIdentifier CWAPreviewLayoutWidget::refreshBoard(CBoard& board, const ItemIdentifier& identifier)
{
    const QByteArray plain = plainBoardOf(board);
    auto* shown = mRegistry.getItem<render::Board>(identifier);
    if (!shown) {
        if (render::Board* made = ViewRoutines::insertBoard(&board, identifier, &mRegistry, nullptr)) {
            made->setProperty(kShownBoardProperty, plain);
            showAdded(*made);
        }
        return identifier;
    }
    // The test for empty is needed because a board without the property also yields an empty
    // array, and two empty arrays would pass as unchanged. Boards built with the whole cabinet
    // have no property yet, so their first refresh makes them again.
    if (!plain.isEmpty() && shown->property(kShownBoardProperty).toByteArray() == plain)
        return identifier;
    // For a board that is not plain this stores an empty array. If its holes are removed later,
    // the new description differs from it and the board is made again.
    shown->setProperty(kShownBoardProperty, plain);
    // Edges the outline gained are registered; the preview picks whole boards, so the faces of
    // edges it lost may stay (forgetting them would walk every face of the registry).
    ViewRoutines::initEdges(&board, shown, &mRegistry);
    ViewRoutines::initSurfaces(&board, shown, &mRegistry);
    ViewRoutines::UpdateViewBoard(&board, shown, &mRegistry, nullptr);
    return identifier;
}

// Does for a door or drawer what refreshAssembly does for the cabinet, one level deeper: board 3
// of door 2 in cabinet 5 gets the identifier (5, 2, 3, eBoardInDoor). A front not yet registered
// is inserted and its parts are not visited separately.
template <class Front>
ItemIdentifier CWAPreviewLayoutWidget::refreshFront(Front& front, const ItemIdentifier& identifier, int boardType,
                                                   int hardwareType)
{
    auto* shown = mRegistry.getItem<render::Assembly>(identifier);
    if (!shown) {
        render::Assembly* made = nullptr;
        // Decided while compiling, because the two insert calls take different model types and the
        // branch not chosen would not compile.
        if constexpr (std::is_same_v<Front, CDrawer>)
            made = ViewRoutines::insertDrawer(&front, identifier, &mRegistry, true, nullptr);
        else
            made = ViewRoutines::insertDoor(&front, identifier, &mRegistry, true, nullptr);
        if (made)
            showAdded(*made);
        return identifier;
    }
    placeAgain(front, *shown);
    const int a = identifier.ids.at(0);
    const int f = identifier.ids.at(1);
    std::vector<ItemIdentifier> kept;
    forEachBoardOf(front, [&](CBoard& board, int id) {
        kept.push_back(refreshBoard(board, ItemIdentifier(a, f, id, static_cast<eElementChangeSource>(boardType))));
    });
    forEachHardwareOf(front, [&](CHardware& hardware, int id) {
        kept.push_back(rebuildHardware(
            hardware, ItemIdentifier(a, f, id, static_cast<eElementChangeSource>(hardwareType)), mRegistry));
    });
    removeOthers(*shown, kept);
    return identifier;
}

// Looks only at direct children, so fronts call it for their own parts. Children that are not
// registered are left alone.
void CWAPreviewLayoutWidget::removeOthers(render::Object& object, const std::vector<ItemIdentifier>& kept)
{
    // A copy, since deleting a child may change the object's own list during the loop.
    const std::vector<render::Object*> children = object.getChildren();
    for (render::Object* child : children) {
        ItemIdentifier id;
        if (!mRegistry.getItem(child, id) || std::find(kept.begin(), kept.end(), id) != kept.end())
            continue;
        switch (child->getType()) {
        case OgreEngine::OT_BOARD:
            ViewRoutines::deleteBoard(static_cast<render::Board*>(child), id, &mRegistry);
            break;
        case OgreEngine::OT_HARDWARE:
            ViewRoutines::deleteHardware(static_cast<render::Assembly*>(child), id, &mRegistry);
            break;
        case OgreEngine::OT_DOOR:
            ViewRoutines::deleteDoor(static_cast<render::Assembly*>(child), id, &mRegistry);
            break;
        case OgreEngine::OT_DRAWER:
            ViewRoutines::deleteDrawer(static_cast<render::Assembly*>(child), id, &mRegistry);
            break;
        default:
            break;
        }
    }
}

render::Object* CWAPreviewLayoutWidget::createViewObject(IEntity* entity, int kind, const ItemIdentifier& identifier,
                                                         render::Project* room)
{
    auto* assembly = kind == OgreEngine::OT_ASSEMBLY ? dynamic_cast<CAssembly*>(entity) : nullptr;
    if (!assembly)
        return nullptr;
    render::Assembly* object = ViewRoutines::insertAssembly(assembly, identifier, room, &mRegistry, true, nullptr);
    if (object) {
        // Set here because groupChildren starts below the object it is given.
        object->setProperty(kPreviewProperty, true);
        groupChildren(*object);
    }
    return object;
}

// Expects mRenderAssembly to be in the scene. The view needs no null check: setPreview gets here
// only with a room, the room needs a scene, and initialize makes the view along with the scene.
void CWAPreviewLayoutWidget::showAssembly(int kind, bool keepCamera)
{
    mPreviewShown = kind;
    mRenderAssembly->hideContour(true);
    setViewMode(mRenderAssembly);
    render::OgreView* view = perspectiveView();
    view->resize(view->width(), view->height(), true);
    // Asking to keep the camera has an effect only once a preview has been cleared; the first one
    // gets the default direction.
    if (keepCamera && mSavedCamera.saved)
        restoreCamera();
    else
        setCameraViewDirection(kDefaultAngleX, kDefaultAngleY, 0);
    hideDecorations();
}

// The corner points, resize points and coordinate systems of the cabinet and its fronts.
void CWAPreviewLayoutWidget::hideDecorations()
{
    mRenderAssembly->hideContour(true);
    mRenderAssembly->show(false, false);
    for (render::Object* child : mRenderAssembly->getChildren())
        if (child->getType() == OgreEngine::OT_DOOR || child->getType() == OgreEngine::OT_DRAWER)
            child->show(false, false);
}

void CWAPreviewLayoutWidget::frameCabinet()
{
    render::OgreView* view = perspectiveView();
    if (!view || !mRenderAssembly)
        return;
    view->fitToObject();
    update();
}

// The camera is saved first, for a following setPreview with keepCamera. The base class is told of
// the object while it still exists. The fresh identifier and the zero kind make showsResultOf fail
// until another cabinet is shown.
void CWAPreviewLayoutWidget::clearPreview()
{
    saveCamera();
    if (mRenderAssembly) {
        onViewObjectDelete(mRenderAssembly);
        ViewRoutines::deleteAssembly(mRenderAssembly, *mPreviewIdentifier, &mRegistry);
    }
    mRenderAssembly = nullptr;
    mPreviewShown = 0;
    mPreviewIdentifier = std::make_unique<ItemIdentifier>();
}

// Without a camera the values saved earlier are kept.
void CWAPreviewLayoutWidget::saveCamera()
{
    render::OgreView* view = perspectiveView();
    render::ViewCamera* camera = view ? view->getViewCamera() : nullptr;
    if (!camera)
        return;
    mSavedCamera = {camera->getPosition(), camera->getOrientation(), camera->getFocalLength(), true};
}

void CWAPreviewLayoutWidget::restoreCamera()
{
    render::OgreView* view = perspectiveView();
    render::ViewCamera* camera = view->getViewCamera();
    camera->set(mSavedCamera.position, mSavedCamera.orientation, mSavedCamera.focalLength);
    view->setViewCamera(camera);
}

void CWAPreviewLayoutWidget::setCameraViewDirection(float x, float y, float z)
{
    render::OgreView* view = perspectiveView();
    if (!view)
        return;
    Ogre::Matrix3 rotation;
    rotation.FromEulerAnglesXYZ(Ogre::Degree(x), Ogre::Degree(y), Ogre::Degree(z));
    view->rotateTo(Ogre::Quaternion(rotation) * Ogre::Vector3::UNIT_Z);
}

// Hides QWidget::update, so a call through this class redraws the 3D view as well as the widget.
void CWAPreviewLayoutWidget::update()
{
    if (render::OgreView* view = perspectiveView())
        view->requestUpdate();
    QWidget::update();
}

// An identifier that is not registered is ignored.
void CWAPreviewLayoutWidget::selectBoard(const ItemIdentifier& identifier, bool on)
{
    render::Object* object = mRegistry.getItem<render::Object>(identifier);
    if (!object)
        return;
    object->select(on, kHighlightColour);
    update();
}

// A hidden object ends the descent: neither it nor anything below it is changed.
void CWAPreviewLayoutWidget::wireFrameObject(render::Object* object, bool on, bool recursive)
{
    if (!object || object->isHidden())
        return;
    object->showChildrenWireframe(on);
    if (recursive)
        for (render::Object* child : object->getChildren())
            wireFrameObject(child, on, recursive);
}

// Ogre expects the point as a share of the view's size: x = 200 in a view 800 wide becomes 0.25.
// The size check keeps the division from a zero width or height.
std::vector<render::Object*> CWAPreviewLayoutWidget::rayTraceObjectsAtThePoint(int x, int y)
{
    std::vector<render::Object*> hits;
    render::OgreView* view = perspectiveView();
    if (!view || !mScene || view->width() <= 0 || view->height() <= 0)
        return hits;
    const Ogre::Ray ray = view->getCamera()->getCameraToViewportRay(static_cast<Ogre::Real>(x) / view->width(),
                                                                     static_cast<Ogre::Real>(y) / view->height());
    findIntersections(ray, hits);
    return hits;
}

// Tests bounding boxes, not the surfaces themselves. The boxes lie along the world axes, so a
// turned board can be hit a little outside its outline. An object with several entities may appear
// more than once in the result.
void CWAPreviewLayoutWidget::findIntersections(const Ogre::Ray& ray, std::vector<render::Object*>& hits) const
{
    // Render objects make their entities in the engine's main scene and only hang their nodes
    // into this one, so the scene is walked through its nodes rather than asked for its entities.
    QList<Ogre::SceneNode*> nodes;
    OgreEngine::collectAllChildNodes(mScene->getRootSceneNode(), nodes);
    std::vector<std::pair<Ogre::Real, render::Object*>> found;
    for (Ogre::SceneNode* node : nodes) {
        for (Ogre::MovableObject* movable : node->getAttachedObjects()) {
            if (movable->getMovableType() != "Entity" || !movable->isVisible())
                continue;
            const std::pair<bool, Ogre::Real> hit = Ogre::Math::intersects(ray, movable->getWorldBoundingBox(true));
            render::Object* object = render::Object::fromEntity(static_cast<const Ogre::Entity*>(movable));
            if (hit.first && object)
                found.emplace_back(hit.second, object);
        }
    }
    // Nearest first, which the callers rely on when they take the first board. Hits at the same
    // distance keep the order of the scene nodes.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : found)
        hits.push_back(entry.second);
}

// Nearer hits that are not boards, or are not in the registry, are passed over, so a board behind
// a piece of hardware can still be picked.
render::Object* CWAPreviewLayoutWidget::registeredBoardAt(int x, int y)
{
    ItemIdentifier identifier;
    for (render::Object* object : rayTraceObjectsAtThePoint(x, y))
        if (object->getType() == OgreEngine::OT_BOARD && mRegistry.getItem(object, identifier))
            return object;
    return nullptr;
}

bool CWAPreviewLayoutWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Compared as the base the views are kept as: the view may be mid-destruction, only a
    // QWidget by then.
    if (!views().empty() && watched == views().front()) {
        if (event->type() == QEvent::MouseButtonPress)
            onMousePressEvent(static_cast<QMouseEvent*>(event));
        else if (event->type() == QEvent::MouseMove)
            onMouseMoveEvent(static_cast<QMouseEvent*>(event));
    }
    // The event is only observed here; whether it goes on to the view is left to the base class.
    return ViewLayout::eventFilter(watched, event);
}

// Reports the board but does not change its selection; that happens when selectBoard is called. A
// press with any mouse button counts.
void CWAPreviewLayoutWidget::onMousePressEvent(QMouseEvent* event)
{
    render::Object* board = registeredBoardAt(event->pos().x(), event->pos().y());
    ItemIdentifier identifier;
    if (board && mRegistry.getItem(board, identifier))
        emit boardSelectionToggled(identifier);
}

// The wireframe from the last move is taken back first, so letting go of Alt restores the solid
// look at the next move. With Alt held over the cabinet, everything turns to wireframe except the
// nearest registered board, which stays solid; over empty space nothing changes.
void CWAPreviewLayoutWidget::onMouseMoveEvent(QMouseEvent* event)
{
    if (!mRenderAssembly)
        return;
    wireFrameObject(mRenderAssembly, false, true);
    if (event->modifiers() & Qt::AltModifier) {
        const std::vector<render::Object*> hits = rayTraceObjectsAtThePoint(event->pos().x(), event->pos().y());
        if (!hits.empty())
            wireFrameObject(mRenderAssembly, true, true);
        ItemIdentifier identifier;
        for (render::Object* object : hits) {
            if (object->getType() == OgreEngine::OT_BOARD && mRegistry.getItem(object, identifier)) {
                if (!object->isHidden())
                    object->showChildrenWireframe(false);
                // Only the nearest board is made solid again; the ones behind it stay wireframe.
                break;
            }
        }
    }
    update();
}

} // namespace CabinetBuilder
