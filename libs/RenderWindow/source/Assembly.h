#pragma once

#include "Object.h"

#include <OgreMesh.h>

#include <string>
#include <vector>

namespace render {

class MeshSphere;
class Project;

// The render object of a container (assembly, door, drawer; hardware derives from it): its
// box as a transparent solid with an outline, and a second box, the stretch plane, with six
// handles for the shrink-and-stretch and split tools. Builds only after a size was set.
class Assembly : public Object
{
    Q_OBJECT

public:
    static constexpr const char* STRETCH_PLANE_MATERIAL = "StretchPlaneTransparentMaterial";

    explicit Assembly(Project* parent);
    Assembly(int id, Project* parent);
    explicit Assembly(Assembly* parent);
    Assembly(int id, Assembly* parent);
    Assembly(Assembly* parent, OgreEngine::ObjectType type);
    ~Assembly() override;

    // Interface order in and out, kept in render order.
    void setStretchPlaneDimensions(const Ogre::Vector3& dimensions);
    void setStretchPlanePosition(const Ogre::Vector3& position);
    Ogre::Vector3 getStretchPlaneDimensions() const;
    Ogre::Vector3 getStretchPlanePosition() const;
    bool getPlaneResizePointsVisible() const;
    void createPlaneResizePoints();
    void updatePlaneResizePoints();
    bool findPlaneResizeDirection(const Ogre::Entity* entity, Ogre::Vector3& direction) const;
    // World position of the handle with that direction; zero without one.
    Ogre::Vector3 getPlaneResizePointPosition(const Ogre::Vector3& direction) const;
    bool findAndSetHoveredPlaneResizePoint(const Ogre::Entity* entity);
    int hoveredPlaneResizePoint() const { return mHoveredPlaneResizePoint; }
    const std::vector<MeshSphere*>& planeResizePoints() const { return mPlaneResizePoints; }
    const std::vector<Ogre::SceneNode*>& planeResizePointNodes() const { return mPlaneResizePointNodes; }

    void setAlternativeSelection(bool on);
    bool alternativeSelection() const { return mAlternativeSelection; }
    void hideWalls(bool hide);
    void hideContour(bool hide);
    // The ghost container of the insertion preview: its own look, never selected.
    void setContainerPreview(bool on) { mContainerPreview = on; }
    bool isContainerPreview() const { return mContainerPreview; }

    const Ogre::MeshPtr& boxMesh() const { return mBoxMesh; }
    const Ogre::MeshPtr& outlineMesh() const { return mOutlineMesh; }
    Ogre::Entity* outlineEntity() const { return mOutlineEntity; }

    void update(UpdateType type) override;
    void updateScales(const Ogre::Viewport* viewport) override;
    void explode(bool on) override;
    bool valid() const override;
    void show(bool visible, bool recursive) override;
    void showDetails(bool on) override;
    void showChildrenUnitBox(bool on) override;
    void queueLinesAfterFaces(bool after) override;
    bool isVisible() const override;
    void select(bool selected, Ogre::ColourValue colour) override;
    Ogre::Entity* getEntity() const override;
    const std::string& getName() const override;
    OgreEngine::ObjectType getType() const override;
    void enterViewMode(bool enter, View::ViewMode mode) override;

protected:
    void rebuildGeometry() override;
    bool scalesHandles() const override;

private:
    void createMesh(unsigned short index, const Ogre::Vector3& a, const Ogre::Vector3& b);
    void applyMaterials();
    void setLook(const char* box, const char* outline);
    void switchOffHandles();

    Ogre::Entity* mBoxEntity = nullptr;
    Ogre::MeshPtr mBoxMesh;
    Ogre::Entity* mOutlineEntity = nullptr;
    Ogre::MeshPtr mOutlineMesh;
    bool mAlternativeSelection = false;
    OgreEngine::ObjectType mObjectType = OgreEngine::OT_ASSEMBLY;
    Ogre::Vector3 mStretchPlanePosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 mStretchPlaneDimensions = Ogre::Vector3::ZERO;
    std::vector<MeshSphere*> mPlaneResizePoints;
    std::vector<Ogre::SceneNode*> mPlaneResizePointNodes;
    int mHoveredPlaneResizePoint = -1;
    bool mContainerPreview = false;
};

} // namespace render
