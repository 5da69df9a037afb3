/*
 * Draws the parts of the view that depend on its target and camera, for a scene that holds a
 * single cabinet. showViewDependentStuff is the entry point: it first updates the walls or the
 * hole outlines, depending on the view mode, and then rescales entities through a walk over the
 * scene's nodes. Without a view target only the title area is reset.
 */
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/Private/CWAOgreView.h"

#include "Board.h"
#include "Project.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace CabinetBuilder {

namespace {

using render::OgreEngine;

bool isGroupKind(int kind)
{
    return kind == OgreEngine::OT_PROJECT || kind == OgreEngine::OT_ASSEMBLY || kind == OgreEngine::OT_DOOR
           || kind == OgreEngine::OT_DRAWER || kind == OgreEngine::OT_HARDWARE;
}

// Boards join the group kinds here, while a project is left out although isGroupKind accepts it. A
// project as target therefore starts the rescaling pass without being rescaled itself.
bool hasScaledHandles(int kind)
{
    return kind != OgreEngine::OT_PROJECT && (isGroupKind(kind) || kind == OgreEngine::OT_BOARD);
}

} // namespace

CWAOgreView::CWAOgreView(QWidget* parent, render::ViewLayout* layout, ViewType type, Ogre::SceneManager* sceneManager)
    : OgreView(parent, layout, type, sceneManager)
{
}

void CWAOgreView::contextMenuEvent(QContextMenuEvent*) {}

void CWAOgreView::showViewDependentStuff(bool show)
{
    setTitleArea(0, 0);
    render::Object* target = getViewTarget();
    if (!target)
        return;
    if (target->getType() == OgreEngine::OT_PROJECT && viewMode() == VM_PROJECT)
        if (auto* project = dynamic_cast<render::Project*>(target))
            project->updateWalls(getCamera());
    // Walls belong to VM_PROJECT and hole outlines to the other modes, so a single call never
    // handles both.
    if (viewMode() != VM_PROJECT)
        showHoleOutlines(show);
    // Runs only when showing, since hiding needs no new scales. A lone board as target is no group
    // and skips the pass.
    if (show && isGroupKind(target->getType()))
        updateEntityScales();
}

void CWAOgreView::showHoleOutlines(bool show)
{
    render::Object* target = getViewTarget();
    switch (viewType()) {
    case VT_PERSPECTIVE:
        if (viewMode() == VM_ASSEMBLY_AUTOADJUST)
            if (auto* project = dynamic_cast<render::Project*>(target))
                project->showContour(show);
        target->showChildrenHoleContour(show);
        break;
    case VT_BACK:
    case VT_FRONT:
    case VT_TOP:
        target->showChildrenHoleContour(show);
        break;
    // From below, only a target that is itself a board gets an outline; its children are not
    // visited.
    case VT_BOTTOM:
        if (auto* board = dynamic_cast<render::Board*>(target))
            board->showHoleContour(show);
        break;
    default:
        break;
    }
}

void CWAOgreView::updateEntityScales()
{
    Ogre::Viewport* viewport = getViewport();
    if (!viewport || !sceneManager())
        return;
    // The entities belong to the engine's main scene; this scene holds only their nodes.
    QList<Ogre::SceneNode*> nodes;
    OgreEngine::collectAllChildNodes(sceneManager()->getRootSceneNode(), nodes);
    for (Ogre::SceneNode* node : nodes) {
        for (Ogre::MovableObject* movable : node->getAttachedObjects()) {
            // The type name is checked before the static_cast below, because nodes can also carry
            // movables that are not entities.
            if (movable->getMovableType() != "Entity" || !movable->isVisible())
                continue;
            render::Object* object = render::Object::fromEntity(static_cast<const Ogre::Entity*>(movable));
            if (object && hasScaledHandles(object->getType()))
                object->updateScales(viewport);
        }
    }
}

} // namespace CabinetBuilder
