#pragma once

#include <OgreAxisAlignedBox.h>
#include <OgreRay.h>
#include <OgreVector.h>

#include "Views/DimensionItem.h"
#include "Views/IMeasurementOverlay.h"

#include <vector>

namespace Ogre {
class Camera;
class RenderTargetListener;
} // namespace Ogre

namespace render {

class DimensioningNotifier;
class OgreView;

// The per-view dimension tool as the view uses it.
class IDimensioningCoordinator
{
public:
    virtual ~IDimensioningCoordinator() = default;
    virtual void setCamera(Ogre::Camera* camera) = 0;
    // The view's overlay layer; not owned (the view deletes it).
    virtual void setOgreViewTitle(Ogre::RenderTargetListener* title) = 0;
    virtual Ogre::RenderTargetListener* getOgreViewTitle() const = 0;
    // The box around the view's dimension lines; a null box when there are none.
    virtual Ogre::AxisAlignedBox getAABB() const = 0;
    // The character height of the dimension labels, in pixels.
    virtual float getCharHeight() const = 0;

    // Input while the view is in dimensioning mode; true: the view redraws. The screen
    // position is the pointer's share of the viewport's width and height.
    virtual bool notifyMouseClick(const Ogre::Ray& ray, const Ogre::Vector2& screenPosition) = 0;
    virtual bool notifyMouseMove(const Ogre::Ray& ray) = 0;
    virtual bool notifyMouseRelease() = 0;
    virtual bool notifyKeyPress(int key) = 0;
    virtual bool notifyKeyRelease(int key) = 0;

    // The lines of the drawing open in the view, as the main view form hands them over.
    // Switched off, the tool drops every line it holds.
    virtual void enableDimensioningMode(bool on) = 0;
    virtual void setReadOnlyMode(bool on) = 0;
    virtual bool isReadOnlyMode() const = 0;
    // An OgreEngine::ObjectType: the kind of the container the drawing belongs to.
    virtual void setParentObjectType(int type) = 0;
    virtual int getParentObjectType() const = 0;
    virtual void insertDimension(int lineId, const DimensionItem& item, int startVertex, int endVertex, double offset,
                                 DimensionItem::LineOrientation orientation, bool parentIsBoard) = 0;
    virtual void deleteDimension(int lineId) = 0;
    virtual void updateDimension(int lineId, double offset, DimensionItem::LineOrientation orientation) = 0;
    // The tool's signals; owned by the tool.
    virtual DimensioningNotifier& notifier() = 0;

    // The number of the view in its layout, sent with every signal; -1 until the cell sets it.
    virtual void setSelfNum(int number) = 0;
    virtual int getSelfNum() const = 0;
    // The view's View::ViewType; 0 without a view.
    virtual int getType() const = 0;
    // Null when the tool has no 3D view.
    virtual OgreView* getOgreView() const = 0;
    // What a press picks next, from the tool bar; a value outside the enumeration is refused.
    virtual void setDimensioningMode(InternalSelectionMode mode) = 0;
    // Ask the owner to store the open drawing as it is, or under a new name.
    virtual void saveDimension() = 0;
    virtual void saveDimensionAs() = 0;
    // The lines and the hover of the other tool, to draw them in this view too; the stored
    // line ids stay with the other. Null or this tool itself changes nothing.
    virtual void copyElements(const IDimensioningCoordinator* other) = 0;
    // The lines as the view draws them, in insertion order.
    virtual const std::vector<DimensionItem>& getItems() const = 0;
    virtual const DimensionHoveringData& getHoveringData() const = 0;
};

} // namespace render
