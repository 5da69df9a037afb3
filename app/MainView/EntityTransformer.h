#pragma once

#include "Model/eDimensionNames.h"

#include "Vec3.h"

#include <OgreRay.h>
#include <OgreVector.h>

class CNestedCommands;
class IEntity;

// Turns the interactive edits of one entity in the 3D views (resize handles, moves, rotation
// handles, typed sizes) into update commands. It only builds commands into a group the caller
// supplies; the caller runs them silently as a preview or through the controller. View vectors
// are in scene axes (x width, y height, z depth); model vectors in (height, width, depth).
class EntityTransformer
{
public:
    EntityTransformer();
    ~EntityTransformer();
    EntityTransformer(const EntityTransformer&) = delete;
    EntityTransformer& operator=(const EntityTransformer&) = delete;

    // One of the six unit vectors; any other direction is refused.
    void setResizeDirection(const Ogre::Vector3& direction);
    void startTransform(IEntity* entity);
    void finishTransform();
    IEntity* getEntity() const;

    bool processResize(CNestedCommands* commands, double amount, bool verify);
    bool processMove(CNestedCommands* commands, const Ogre::Vector3& move, bool verify);
    void setRotationParams(const Ogre::Vector3& centre, const Ogre::Vector3& startAngles, const Ogre::Ray& ray,
                           bool useGivenAxis, const Ogre::Vector3& axisDirection, const Ogre::Vector3& handlePoint,
                           const Ogre::Vector3& planeNormal);
    // The angle receives the new angle of the dragged axis, 0 when the ray misses the plane.
    bool processRotate(CNestedCommands* commands, const Ogre::Ray& ray, int& angle);
    // A new command (owned by the caller) that gives the entity back its angles of the start.
    CNestedCommands* getOriginalRotationCommand() const;

    Ogre::Vector3 getTotalMoveVector() const;
    double getTotalResizeAmount() const;
    eDimensionNames getResizeDimension() const;
    bool isResizeInPositiveDirection() const;
    double getResizeDimensionSize() const;
    // Where the moving face lies along the resize dimension, the entity's turn included.
    double getPositionInResizeDimension() const;
    // Radians between the resize axis and the same axis turned by the entity.
    double getEntityRotationAngle() const;

    void setHideEntityChildren(bool hide);
    bool getHideEntityChildren() const;
    void setIsStepTransform(bool isStep);
    bool getIsStepTransform() const;
    // Steps of 0 or less are refused.
    void setStep(double step);
    void setStep(double step, eDimensionNames dimension);

private:
    class EntityTransformerImpl;
    EntityTransformerImpl* m_impl;
};

// Whole steps, halves away from zero; a step of 0 or less leaves the value as it is.
double roundToStep(double value, double step);
// Pushes the update command of the entity's kind: shift and growth along one dimension, the
// shift turned with the entity when asked.
void resizeOrShiftEntity(IEntity* entity, CNestedCommands* commands, eDimensionNames dimension, double shiftAmount,
                         double resizeAmount, bool rotateShift);
void resizeOrShiftEntity(IEntity* entity, CNestedCommands* commands, const geometry::Vec3* shift,
                         const geometry::Vec3* sizeDelta);
// Turns a vector in model order by the entity's rotation; a null entity leaves it as it is.
void rotateEntityOgreVector(const IEntity* entity, Ogre::Vector3& vector);
