/*
 * Records the visibility of the objects hung in a view's scene, with the view's type, mode and
 * target, and puts them back on destruction. Both passes walk the node tree from its root and
 * match objects by kind and name instead of by pointer, so one destroyed in between is simply not
 * met again. The view is held by reference and must outlive the scope.
 */
#include "Views/PictureScope.h"

#include "Engine/OgreEngine.h"
#include "Views/OgreView.h"
#include "Views/ViewLayout.h"

#include <OgreException.h>
#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QDebug>

namespace render {

namespace {

// Every object hung below the node, the node's own first. The scene's nodes are walked, not its
// lists of objects: render objects make their entities in the main scene and may hang them into
// another one's nodes.
template <class Visit>
void forEachHung(Ogre::SceneNode& node, Visit& visit)
{
    for (Ogre::MovableObject* object : node.getAttachedObjects())
        visit(*object);
    for (Ogre::Node* child : node.getChildren())
        forEachHung(*static_cast<Ogre::SceneNode*>(child), visit);
}

} // namespace

PictureScope::PictureScope(OgreView& view)
    : mView(view)
    , mType(view.viewType())
    , mMode(view.viewMode())
    , mTarget(view.getViewTarget())
{
    auto keep = [this](const Ogre::MovableObject& object) {
        // When two objects share a kind and a name, emplace keeps the first one's state.
        mShown.emplace(Key(object.getMovableType(), object.getName()), object.getVisible());
    };
    forEachHung(*view.sceneManager()->getRootSceneNode(), keep);
}

PictureScope::~PictureScope()
{
    // An exception leaving a destructor would end the program, so an Ogre error is logged here
    // instead.
    try {
        // Changing the mode or type may itself show or hide objects, so visibility is restored
        // last.
        turnBack();
        showAsFound();
    } catch (const Ogre::Exception& error) {
        qCritical() << "PictureScope: the scene could not be given back -" << error.getFullDescription().c_str();
    }
}

void PictureScope::turnBack() const
{
    if (mView.viewMode() != mMode || mView.getViewTarget() != mTarget) {
        if (mTarget && mMode != View::VM_NONE)
            mView.setViewMode(mMode, mTarget, true);
        else
            mView.resetViewMode();
    }
    // The type is asked for after the mode is back, so a change made by that step is caught too.
    if (mView.viewType() != mType)
        mView.setView(mType, true);
}

void PictureScope::showAsFound() const
{
    auto restore = [this](Ogre::MovableObject& object) {
        const auto found = mShown.find(Key(object.getMovableType(), object.getName()));
        // Objects that joined the scene after the scope began have no entry and stay as they are.
        if (found != mShown.end() && object.getVisible() != found->second)
            object.setVisible(found->second);
    };
    forEachHung(*mView.sceneManager()->getRootSceneNode(), restore);
    if (OgreEngine* engine = OgreEngine::instance())
        engine->noteLooksChanged();
    if (ViewLayout* layout = mView.viewLayout()) {
        for (View* view : layout->views())
            view->requestUpdate();
    }
    mView.requestUpdate();
}

} // namespace render
