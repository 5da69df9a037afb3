/*
 * Shows one model entity at a time in a separate preview scene, with a registry of its own. The
 * constructor builds the perspective view and the first arrangement; each setPreview overload then
 * goes through showPreview, which removes the old content, creates a room sized like the current
 * project and puts the entity's render object into the scene. The object, its kind and its
 * identifier are remembered together, because deletion needs all three. Without an engine or
 * preview scene the layout stays empty and previews are ignored.
 */
#include "Scene/PreviewLayout.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "Scene/ViewRoutines.h"
#include "commands/IController.h"

#include "Assembly.h"
#include "Board.h"
#include "Engine/OgreEngine.h"
#include "Hardware.h"
#include "Project.h"
#include "Views/OgreView.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

namespace {

using render::OgreEngine;
using render::View;

// One hook is shared by all layouts. As a function-local static it is constructed on first use,
// whatever the order of static initialization.
std::function<void(PreviewLayout*)>& closedHook()
{
    static std::function<void(PreviewLayout*)> hook;
    return hook;
}

const ItemIdentifier kRoomId(eProjectItem, {});

} // namespace

PreviewLayout::PreviewLayout(QWidget* parent)
    : ViewLayout(parent, true)
    , mPreviewScene(OgreEngine::instance() ? OgreEngine::instance()->getPreviewSceneManager() : nullptr)
    , mPreviewIdentifier(std::make_unique<ItemIdentifier>())
{
    initialize();
}

// The preview object goes before the room, and the room before whatever is left in the registry.
// deleteRoom is called again because a room can exist without a preview object, when creating one
// failed; after clearPreview it finds no project and returns. The hook runs last, so it must not
// expect preview content in the layout it receives.
PreviewLayout::~PreviewLayout()
{
    if (mPreviewObject)
        clearPreview();
    deleteRoom();
    mGraphicsHolder.clear_items();
    if (closedHook())
        closedHook()(this);
}

void PreviewLayout::setClosedHook(std::function<void(PreviewLayout*)> hook)
{
    closedHook() = std::move(hook);
}

void PreviewLayout::initialize()
{
    // The test for existing views makes a second call harmless.
    if (!mPreviewScene || !views().empty())
        return;
    QPalette palette;
    const QBrush grey(QColor(128, 128, 128));
    for (QPalette::ColorRole role : {QPalette::Shadow, QPalette::Mid, QPalette::Dark, QPalette::Midlight, QPalette::Light})
        palette.setBrush(QPalette::All, role, grey);
    OgreEngine::instance()->createScene(mPreviewScene);

    auto* frame = new QFrame(this);
    frame->setLineWidth(1);
    frame->setMidLineWidth(0);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setPalette(palette);
    auto* view = new render::OgreView(frame, this, View::VT_PERSPECTIVE, mPreviewScene);
    view->setViewNumber(1);
    auto* box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(view);
    frame->hide();
    // setViewLayout finds frames by view type in this map, so the frame must be entered before the
    // first arrangement.
    mViewFrames[View::VT_PERSPECTIVE] = frame;
    view->showView(false);
    addView(view);

    view->initializeOverlay();
    // The sets must exist before setViewLayout, which refuses any count beyond their number.
    prepareLayoutSets();
    setViewLayout(1);
}

// Entry count - 1 holds the view types for that many views, always with the perspective first.
// Most sets are the first n of the list, so five views are perspective, back, front, top and
// bottom; two and four views have their own choice.
void PreviewLayout::prepareLayoutSets()
{
    const View::ViewType all[] = {View::VT_PERSPECTIVE, View::VT_BACK, View::VT_FRONT, View::VT_TOP,
                                  View::VT_BOTTOM,      View::VT_LEFT, View::VT_RIGHT};
    mLayoutSets = {{View::VT_PERSPECTIVE}, {View::VT_PERSPECTIVE, View::VT_RIGHT}};
    for (int n = 3; n <= 7; ++n) {
        if (n == 4)
            mLayoutSets.push_back({View::VT_PERSPECTIVE, View::VT_TOP, View::VT_FRONT, View::VT_RIGHT});
        else
            mLayoutSets.emplace_back(all, all + n);
    }
}

// With an even count the perspective takes the last cell of the inner grid; with an odd count it
// stands alone in the right column and the others fill the grid. Four views give top and front
// above right and perspective. Five give a two by two grid beside the perspective. One view gives
// 1 / 2 = 0 columns, so the grid stays empty. A count out of range changes nothing.
void PreviewLayout::setViewLayout(int count)
{
    if (count < 1 || count > static_cast<int>(mLayoutSets.size()))
        return;
    hide();
    // A widget accepts a new layout only once the old one is gone. Deleting a layout does not
    // delete the frames it arranged.
    delete layout();
    setViewCount(count);
    auto* outer = new QGridLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);
    QFrame* perspectiveFrame = mViewFrames[View::VT_PERSPECTIVE];
    // The cast and the use as perspective rely on initialize having added that view first.
    auto* first = static_cast<render::OgreView*>(views().front());
    perspectiveFrame->hide();
    first->showView(false);
    first->setMaximized(false);
    // Repainting is held back while the frame changes place and is switched on again once the new
    // layout is set.
    perspectiveFrame->setUpdatesEnabled(false);

    auto* inner = new QGridLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(outer->spacing());
    const std::vector<View::ViewType>& set = mLayoutSets[static_cast<size_t>(count - 1)];
    const int rows = count == 2 ? 1 : 2;
    const int columns = count == 2 ? 2 : count / 2;
    // Starts at 1 because entry 0 is the perspective, which is placed separately.
    size_t next = 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool last = row == rows - 1 && column == columns - 1;
            const View::ViewType type = (count % 2 == 0 && last) ? set.front() : (next < set.size() ? set[next++] : View::VT_NONE);
            const auto frame = mViewFrames.find(type);
            // A view type without a frame leaves its cell empty.
            if (frame == mViewFrames.end())
                continue;
            inner->addWidget(frame->second, row, column, 1, 1);
            frame->second->show();
            for (View* view : views())
                if (view->viewType() == type)
                    view->showView(true);
        }
    }
    outer->addLayout(inner, 0, 0);
    if (count % 2 == 1) {
        outer->addWidget(perspectiveFrame, 0, 1);
        perspectiveFrame->show();
        first->showView(true);
    }
    setLayout(outer);
    perspectiveFrame->setUpdatesEnabled(true);
    show();
}

// Null when initialize could not create the view for lack of a scene.
render::OgreView* PreviewLayout::getPerspectiveView() const
{
    for (View* view : views())
        if (view->viewType() == View::VT_PERSPECTIVE)
            return static_cast<render::OgreView*>(view);
    return nullptr;
}

// Each overload pairs the entity's class with its kind; the unchecked casts further down depend on
// that pair being right.
void PreviewLayout::setPreview(CBoard* board)
{
    showPreview(board, OgreEngine::OT_BOARD);
}

void PreviewLayout::setPreview(CAssembly* assembly)
{
    showPreview(assembly, OgreEngine::OT_ASSEMBLY);
}

void PreviewLayout::setPreview(CDoor* door)
{
    showPreview(door, OgreEngine::OT_DOOR);
}

void PreviewLayout::setPreview(CDrawer* drawer)
{
    showPreview(drawer, OgreEngine::OT_DRAWER);
}

void PreviewLayout::setPreview(CHardware* hardware)
{
    showPreview(hardware, OgreEngine::OT_HARDWARE);
}

void PreviewLayout::showPreview(IEntity* entity, int kind)
{
    // Runs before the checks, so a null entity simply empties the preview.
    clearPreview();
    if (!entity || !mPreviewScene)
        return;
    CProject* current = GET_CONTROLLER()->accessModel()->getCurrentProject();
    if (!current)
        return;
    render::Project* room = ViewRoutines::insertProject(current->getProjectDimension(), kRoomId, &mGraphicsHolder, nullptr);
    setProject(room);
    room->addToScene(mPreviewScene);
    room->show(false, true);
    // The registry starts empty for the entity. clear_items does not destroy the render project,
    // so the room lives on through setProject.
    mGraphicsHolder.clear_items();

    auto identifier = std::make_unique<ItemIdentifier>();
    EntityGraphOperations::buildIdentifier(*entity, *identifier);
    mPreviewIdentifier = std::move(identifier);
    mPreviewObject = createViewObject(entity, kind, *mPreviewIdentifier, &mGraphicsHolder, room);
    if (!mPreviewObject)
        return;
    // mPreviewType is not set yet, so the object is deleted by the local kind. The pointer is
    // reset to keep clearPreview from deleting it again; the room stays until the next
    // clearPreview.
    if (!mPreviewObject->addToScene(mPreviewScene)) {
        deleteViewObject(mPreviewObject, kind, *mPreviewIdentifier, &mGraphicsHolder);
        mPreviewObject = nullptr;
        return;
    }
    mPreviewType = kind;
    // Only a board is a render::Board; the other kinds are all handled as render::Assembly.
    if (kind == OgreEngine::OT_BOARD)
        setViewMode(static_cast<render::Board*>(mPreviewObject));
    else
        setViewMode(static_cast<render::Assembly*>(mPreviewObject));
    repaint();
}

// Listeners are told through onViewObjectDelete while the object still exists. Kind and identifier
// are reset only after the deletion has used them. Without a preview object this still removes the
// room.
void PreviewLayout::clearPreview()
{
    if (mPreviewObject) {
        onViewObjectDelete(mPreviewObject);
        deleteViewObject(mPreviewObject, mPreviewType, *mPreviewIdentifier, &mGraphicsHolder);
    }
    mPreviewObject = nullptr;
    mPreviewType = 0;
    mPreviewIdentifier = std::make_unique<ItemIdentifier>();
    deleteRoom();
}

void PreviewLayout::deleteRoom()
{
    render::Project* room = project();
    if (!room)
        return;
    // Detached first, so the layout does not point to a room that is being destroyed.
    setProject(nullptr);
    ItemIdentifier id(kRoomId);
    ViewRoutines::deleteProject(room, id, &mGraphicsHolder);
}

// The kind must match the entity's real class, because static_cast does not check it. An unknown
// kind gives null, which showPreview treats as nothing to show. Only an assembly is handed the
// room directly.
render::Object* PreviewLayout::createViewObject(IEntity* entity, int kind, const ItemIdentifier& id,
                                                GraphicsHolder* holder, render::Project* room)
{
    switch (kind) {
    case OgreEngine::OT_ASSEMBLY:
        return ViewRoutines::insertAssembly(static_cast<CAssembly*>(entity), id, room, holder, true, nullptr);
    case OgreEngine::OT_BOARD:
        return ViewRoutines::insertBoard(static_cast<CBoard*>(entity), id, holder, nullptr);
    case OgreEngine::OT_DOOR:
        return ViewRoutines::insertDoor(static_cast<CDoor*>(entity), id, holder, true, nullptr);
    case OgreEngine::OT_DRAWER:
        return ViewRoutines::insertDrawer(static_cast<CDrawer*>(entity), id, holder, true, nullptr);
    case OgreEngine::OT_HARDWARE:
        return ViewRoutines::insertHardware(static_cast<CHardware*>(entity), id, holder, true, nullptr);
    default:
        return nullptr;
    }
}

// Counterpart of createViewObject: pass the kind the object was created with, since it selects
// both the cast and the routine. An unknown kind deletes nothing.
void PreviewLayout::deleteViewObject(render::Object* object, int kind, ItemIdentifier& id, GraphicsHolder* holder)
{
    switch (kind) {
    case OgreEngine::OT_ASSEMBLY:
        ViewRoutines::deleteAssembly(static_cast<render::Assembly*>(object), id, holder);
        break;
    case OgreEngine::OT_BOARD:
        ViewRoutines::deleteBoard(static_cast<render::Board*>(object), id, holder);
        break;
    case OgreEngine::OT_DOOR:
        ViewRoutines::deleteDoor(static_cast<render::Assembly*>(object), id, holder);
        break;
    case OgreEngine::OT_DRAWER:
        ViewRoutines::deleteDrawer(static_cast<render::Assembly*>(object), id, holder);
        break;
    case OgreEngine::OT_HARDWARE:
        ViewRoutines::deleteHardware(static_cast<render::Assembly*>(object), id, holder);
        break;
    default:
        break;
    }
}
