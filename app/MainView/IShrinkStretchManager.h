#pragma once

#include <OgreVector.h>

class IEntity;

// What the main view form asks of the shrink/stretch tool while a handle drag resizes a
// container. The tool supplies it from outside; without one, containers are not resized by
// their handles.
class IShrinkStretchManager
{
public:
    virtual ~IShrinkStretchManager() = default;

    // The model entity of the tool's current item, or null.
    virtual IEntity* getEntity() const = 0;
    // Records the grabbed handle (a unit view vector) and detects the current entity.
    virtual void toggleResizePoint(const Ogre::Vector3& direction) = 0;
    // Stretches (positive) or shrinks the current container as a command of its own; false
    // when refused.
    virtual bool resizeEntity(float amount) = 0;
    // The drag that toggleResizePoint began has ended: its accepted steps become one undo step.
    virtual void finishResize() = 0;
    // A drag step on the handle of the stretch plane with that direction (a unit view vector).
    virtual void resizePlane(const Ogre::Vector3& direction, float amount) = 0;
    // The tool on or off, as the resize setup starts and ends it; and the tool with batch
    // moving switched over, for the setup that adds space.
    virtual void toggleShrinkStretch(bool on) = 0;
    virtual void toggleShrinkStretchAndBatchMove() = 0;

    // True for no entity and for every entity that is not a board: those go to the tool,
    // boards to the entity transformer.
    static bool isSupported(const IEntity* entity);
};
