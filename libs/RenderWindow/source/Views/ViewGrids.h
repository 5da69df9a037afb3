#pragma once

#include <OgreMesh.h>

#include <string>

namespace Ogre {
class Camera;
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace render {

// The line meshes a view's overlay layer shows in the scene: the view grid (8001 lines each way
// in four shades by decade, faintest first) in the coordinate plane facing the view, and, while
// a board surface is edited, the outline editor's grid with its two axes. Never picked.
class ViewGrids
{
public:
    static constexpr unsigned kGridVertices = 32004;

    // layerNumber names the outline editor's scene nodes, one pair per layer.
    ViewGrids(Ogre::SceneManager* scene, int layerNumber);
    ~ViewGrids();
    ViewGrids(const ViewGrids&) = delete;
    ViewGrids& operator=(const ViewGrids&) = delete;

    // 0: plane z = 0 (also for -1 and the non-orthographic types), 1: y = 0 (Top, Bottom),
    // 2: x = 0 (Left, Right).
    static int coordType(int viewType);

    // The mesh is made on the first call and refilled in place afterwards.
    void initGrid(int viewType, float step);
    // Made anew; the meshes it replaces leave the mesh manager.
    void initContourEditorGrid(int viewType, float spacing);
    // Nodes destroyed, meshes removed from the mesh manager.
    void destroyContourEditorGrid();
    // Spacing 1 and above: at the origin unscaled; below, moved and scaled with the camera so that
    // the visible part stays covered.
    void placeContourGrid(const Ogre::Camera& camera, int viewType, float spacing, float builtStep);

    void setGridVisible(bool on);
    void setGridScale(float factor);
    void setContourVisible(bool on);

    Ogre::SceneNode* gridNode() const { return mGridNode; }
    const Ogre::MeshPtr& gridMesh() const { return mGridMesh; }
    Ogre::SceneNode* contourGridNode() const { return mContourGridNode; }
    Ogre::SceneNode* contourAxisNode() const { return mContourAxisNode; }
    const Ogre::MeshPtr& contourGridMesh() const { return mContourGridMesh; }
    const Ogre::MeshPtr& contourAxisMesh() const { return mContourAxisMesh; }

private:
    void makeGridMesh();
    void fillGrid(int viewType, float step);
    void destroyNode(Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh);
    Ogre::SceneNode* attach(const Ogre::MeshPtr& mesh, const std::string& nodeName, Ogre::Entity*& entity,
                            Ogre::uint32 queryFlags);

    Ogre::SceneManager* mScene;
    int mLayerNumber;
    Ogre::SceneNode* mGridNode = nullptr;
    Ogre::Entity* mGridEntity = nullptr;
    Ogre::MeshPtr mGridMesh;
    Ogre::SceneNode* mContourGridNode = nullptr;
    Ogre::Entity* mContourGridEntity = nullptr;
    Ogre::MeshPtr mContourGridMesh;
    Ogre::SceneNode* mContourAxisNode = nullptr;
    Ogre::Entity* mContourAxisEntity = nullptr;
    Ogre::MeshPtr mContourAxisMesh;

    static int msNextGeneratedNameExt;
};

} // namespace render
