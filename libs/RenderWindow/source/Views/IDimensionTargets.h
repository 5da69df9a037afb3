#pragma once

#include "DimensioningUtils.h"

#include <vector>

namespace render {

// Where the dimension tool looks for what lies under the pointer: the scene's objects under a
// ray and the point or edge of one of them. The program's search is DimensioningUtils';
// tests script their own.
class IDimensionTargets
{
public:
    virtual ~IDimensionTargets() = default;
    virtual std::vector<DimensioningUtils::DetectedItem> detectObjects(const Ogre::Ray& ray,
                                                                       OgreEngine::ObjectType ownerKind,
                                                                       bool pointMode, int maximum) = 0;
    virtual bool detectSubObject(OgreView* view, Object* object, InternalSelectionMode mode, bool isOwnerKind,
                                 DimensionItem& item, unsigned& pickedCount, const Ogre::Vector3& point,
                                 DimensionHoveringData& hover) = 0;
};

// The search of the scene through the engine's ray queries.
class SceneDimensionTargets : public IDimensionTargets
{
public:
    std::vector<DimensioningUtils::DetectedItem> detectObjects(const Ogre::Ray& ray, OgreEngine::ObjectType ownerKind,
                                                               bool pointMode, int maximum) override
    {
        return DimensioningUtils::detectObjects(ray, ownerKind, pointMode, maximum);
    }
    bool detectSubObject(OgreView* view, Object* object, InternalSelectionMode mode, bool isOwnerKind,
                         DimensionItem& item, unsigned& pickedCount, const Ogre::Vector3& point,
                         DimensionHoveringData& hover) override
    {
        return DimensioningUtils::detectSubObject(view, object, mode, isOwnerKind, item, pickedCount, point, hover);
    }
};

} // namespace render
