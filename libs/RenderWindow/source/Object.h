#pragma once

#include "Engine/OgreEngine.h"
#include "View.h"

#include <OgreAxisAlignedBox.h>
#include <OgreColourValue.h>
#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreMatrix4.h>
#include <OgreMesh.h>
#include <OgreRenderOperation.h>
#include <OgreVector.h>

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
class Viewport;
} // namespace Ogre

namespace render {

class MeshArrow;
class SharedMeshBuffers;
class MeshRotatedArrow;
class MeshSphere;

// The base of every render object of the 3D views: an engine-wide id under which the
// engine's registry keeps it from construction to destruction, a parent and children that
// mirror the model (not owned), one scene node, meshes, editing handles and a stored
// transform. Setters only mark pending bits; update applies them, so many changes cost one
// rebuild.
//
// Positions and dimensions pass through the interface as (a, b, c) and are stored as
// (a, c, b), the render frame whose second axis is vertical. Orientation is not exchanged.
class Object : public QObject
{
    Q_OBJECT

public:
    enum UpdateType { Geometry = 1, Transform = 2, AllPending = 0xFFFF };
    enum ResizeDirection { NegativeX = 0, PositiveX, NegativeY, PositiveY, NegativeZ, PositiveZ };

    // A generated id: 0, 1, 2 ... in construction order, never reused.
    explicit Object(Object* parent);
    // An id that is not registered yet; the counter is left alone.
    Object(int id, Object* parent);
    ~Object() override;

    int getId() const { return mId; }
    Object* getParent() const { return mParent; }
    const std::vector<Object*>& getChildren() const { return mChildren; }

    void attach(Object* child);
    void detach(Object* child);
    // Depth first, parents before children; leaves always, inner objects when asked.
    void collectChildren(std::vector<Object*>& out, bool includeInner);
    void updateChildren(UpdateType type);
    void showChildren(bool visible);
    void showChildrenDetails(bool on);

    virtual void set(const Ogre::Vector3& dimensions);
    virtual Ogre::Vector3 getDimensions() const;
    virtual void update(UpdateType type) = 0;
    virtual void updateScales(const Ogre::Viewport* viewport);
    virtual void explode(bool on);
    virtual bool valid() const;
    virtual bool initialized() const;
    virtual void show(bool visible, bool recursive) = 0;
    virtual void showDetails(bool on) = 0;
    virtual void showChildrenHoleContour(bool on);
    virtual void showChildrenWireframe(bool on);
    virtual void showChildrenUnitBox(bool on);
    // Each board's edges shown or hidden, so that parts whose faces look alike from a side still
    // show apart in a picture; queueLinesAfterFaces puts them over the faces.
    virtual void showChildrenOutlines(bool on);
    // Boards' edges and assemblies' box lines drawn after every face or back among the faces:
    // a line in a face's plane drawn before the face loses the pixels the face's edge takes.
    virtual void queueLinesAfterFaces(bool after);
    virtual bool isVisible() const = 0;
    virtual void select(bool selected, Ogre::ColourValue colour);
    virtual Ogre::Entity* getEntity() const = 0;
    virtual const std::string& getName() const = 0;
    virtual OgreEngine::ObjectType getType() const = 0;
    virtual OgreEngine::ObjectType getBaseType() const;
    virtual void setOriginPointVisible(bool visible);
    virtual void setCoordinateSystemVisible(bool visible);
    virtual void createCornerPoints();
    virtual void showResizePoints(bool on);
    virtual void setHidden(bool hidden);
    virtual void enterViewMode(bool enter, View::ViewMode mode) = 0;
    // The entity's box in the world; a null box without an entity.
    virtual const Ogre::AxisAlignedBox& getWorldBoundingBox() const;
    virtual void setMulticolorResizePoint(bool on, ResizeDirection direction);

    void setPosition(const Ogre::Vector3& position);
    void setPosition(float a, float b, float c);
    void move(const Ogre::Vector3& offset);
    void move(float a, float b, float c);
    Ogre::Vector3 getPosition() const;
    void setOrientation(const Ogre::Vector3& angles);
    void setOrientation(float a, float b, float c);
    void rotate(float a, float b, float c);
    Ogre::Vector3 getOrientation() const { return mOrientation; }
    // Own position plus the ancestors' up to, not including, the project.
    Ogre::Vector3 getAbsoluteCoordPosition() const;

    Ogre::SceneNode* getSceneNode() { return mSceneNode; }
    const Ogre::SceneNode* getSceneNode() const { return mSceneNode; }
    // The parent's node, else the main scene's root: where this object's nodes go.
    Ogre::SceneNode* getParentSceneNode();
    // Moves the node under the root of another scene (the previews); false without a node
    // or when it hangs nowhere.
    bool addToScene(Ogre::SceneManager* sceneManager);

    void setIdentityMeshTransformation();
    // t in interface order; acts after the transformation already held.
    void applyMeshTranslation(const Ogre::Vector3& t);
    void applyMeshRotation(const Ogre::Vector3& point, const Ogre::Vector3& axis, const Ogre::Radian& angle);
    void setMeshRotation(const Ogre::Vector3& point, const Ogre::Vector3& axis, const Ogre::Radian& angle);
    bool isMeshTransformed() const { return mMeshTransformed; }
    const Ogre::Matrix4& getMeshTransform() const { return mMeshTransform; }

    bool isHidden() const { return mHidden; }
    bool isParentHidden() const;
    bool isExploded() const { return mExploded; }
    bool isViewModeTarget() const { return mViewModeTarget; }
    void setComponentGroup(OgreEngine::ComponentGroups group);
    int componentGroup() const;
    bool isPartOfAnyComponentGroup() const;

    void onViewModeChanged(bool enter, View::ViewMode mode);
    void onViewModeChanged(bool enter, View::ViewMode mode, bool isTarget);

    // Handles. Their nodes hang below the object's node, which must exist first.
    void createOriginPoint();
    void createCoordinateSystemArrows();
    void addCornerPoints(size_t count);
    void showCornerPoints(bool on);
    void showCornerPoint(int index, bool on);
    // World position of a corner node; zero for an index that names none.
    // In the world; the eight box corners also before their handles are made.
    Ogre::Vector3 getCornerPointPosition(int index) const;
    int findCornerPoint(const Ogre::Entity* entity) const;
    void deleteCornerPoints(size_t count);
    size_t cornerPointCount() const { return mCornerPoints.size(); }
    void createResizePoints();
    // After a geometry update: the handles shown or made before, and no others (a handle is
    // made when first shown, so most objects of a big project never make theirs).
    void rebuildMadeHandles();
    void showResizePoint(int index, bool on);
    void setMulticolorResizePoints(bool on);
    bool findResizeDirection(const Ogre::Entity* entity, Ogre::Vector3& direction) const;
    // World position of a resize node; zero for a direction or index that names none.
    Ogre::Vector3 getResizePointPosition(const Ogre::Vector3& direction) const;
    Ogre::Vector3 getResizePointPosition(int index) const;
    bool findAndSetHoveredResizePoint(const Ogre::Entity* entity);
    int hoveredResizePoint() const { return mHoveredResizePoint; }
    void setHoveredCornerPoint(int index) { mHoveredCornerPoint = index; }
    int hoveredCornerPoint() const { return mHoveredCornerPoint; }
    bool originPointVisible() const { return mOriginPointVisible; }
    bool coordinateSystemVisible() const { return mCoordinateSystemVisible; }
    bool cornerPointsVisible() const { return mCornerPointsVisible; }
    bool resizePointsVisible() const { return mResizePointsVisible; }
    bool multicolorResizePoints() const { return mMulticolorResizePoints; }
    MeshSphere* originPoint() const { return mOriginPoint; }
    const std::vector<MeshArrow*>& coordinateSystemArrows() const { return mCoordinateArrows; }
    const std::vector<MeshSphere*>& cornerPoints() const { return mCornerPoints; }
    const std::vector<MeshSphere*>& resizePoints() const { return mResizePoints; }
    const std::vector<MeshRotatedArrow*>& rotationArrows() const { return mRotationArrows; }
    const std::vector<Ogre::SceneNode*>& resizePointNodes() const { return mResizePointNodes; }
    const std::vector<Ogre::SceneNode*>& rotationArrowNodes() const { return mRotationArrowNodes; }

    // Mesh helpers. Every mesh is named getName(), "_", the id, "_" and the suffix, lives in a
    // resource group named getName(), has one entity of that name in the main scene that
    // answers this object through its user value, and hangs on node (created below parent,
    // or the main scene's root, when still null). Buffers only grow; each sub-mesh gets
    // 16-bit indices while its vertex numbers fit, 32-bit above.
    void initMesh(unsigned short index, size_t vertexCount, size_t indexCount,
                  Ogre::HardwareVertexBufferSharedPtr& vertices, Ogre::HardwareVertexBufferSharedPtr& colours,
                  Ogre::HardwareIndexBufferSharedPtr& indices, Ogre::SceneNode*& node, Ogre::Entity*& entity,
                  Ogre::MeshPtr& mesh, Ogre::SceneNode* parent, int subMeshCount, int suffix);
    void initMesh(unsigned short index, size_t vertexCount, size_t indexCount,
                  Ogre::HardwareVertexBufferSharedPtr& vertices, Ogre::HardwareIndexBufferSharedPtr& indices,
                  Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh, Ogre::SceneNode* parent,
                  int subMeshCount, int suffix, bool positionOnly, Ogre::RenderOperation::OperationType operation);
    // An existing mesh is emptied for a rebuild; otherwise created with one sub-mesh.
    void initMesh(Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh, Ogre::SceneNode* parent,
                  int suffix, Ogre::RenderOperation::OperationType operation);
    void initSubMesh(unsigned short index, size_t vertexCount, size_t indexCount, Ogre::MeshPtr& mesh,
                     Ogre::HardwareVertexBufferSharedPtr& vertices, Ogre::HardwareVertexBufferSharedPtr& colours,
                     Ogre::HardwareIndexBufferSharedPtr& indices, Ogre::RenderOperation::OperationType operation);
    void addSubMesh(Ogre::MeshPtr& mesh);
    // Releases the node, the entities and, position by position, their meshes.
    void cleanUpMesh(Ogre::SceneNode*& node, std::vector<Ogre::Entity*>& entities,
                     std::vector<Ogre::MeshPtr>& meshes);
    // Lines drawn after every face of the scene, so that lines in a face's plane show; or
    // back among the faces. Nothing without an entity.
    static void queueAfterFaces(Ogre::Entity* lines, bool after);
    // Where the walls and the plane of an assembly's box draw among the transparent faces:
    // deeper boxes later, a selected box after the unselected ones of its depth, the lines after
    // faces after every box, and the planes last.
    static Ogre::ushort boxPriority(int nesting, bool selected);
    static Ogre::ushort planePriority(int nesting);
    // How many assemblies hold this object inside its project.
    int nesting() const;

    // The object an entity made by these helpers belongs to; null for any other.
    static Object* fromEntity(const Ogre::Entity* entity);
    // The unit vector of a handle direction, in render axes; zero for a value that names none.
    static Ogre::Vector3 directionVector(int direction);

protected:
    // The update contract: nothing unless valid(); the given bits (or the pending ones for
    // AllPending), geometry through rebuildGeometry, the transform onto the node; then the
    // children with the argument as received.
    void applyUpdate(UpdateType type);
    virtual void rebuildGeometry() {}
    // Whether the object's meshes in the render layout are drawn from the engine's shared
    // buffers, keeping their own in system memory alone.
    virtual bool drawnFromSharedBuffers() const { return false; }
    // The engine's shared buffers when the object draws from them, else null.
    SharedMeshBuffers* sharedBuffers() const;
    void applyTransform();
    void markDirty(UpdateType type) { mDirty |= static_cast<std::uint8_t>(type); }
    // Whether updateScales has handles to size; the engine is told after each change.
    virtual bool scalesHandles() const { return mOriginPointVisible || mCornerPointsVisible || mResizePointsVisible; }
    void noteScaledHandles();
    static void noteLooksChanged();
    std::uint8_t pendingUpdates() const { return mDirty; }
    std::string meshName(int suffix) const;
    void destroyHandleNode(Ogre::SceneNode*& node);
    // The world length that covers ten pixels' worth of normalised width (five pixels) at
    // position, for handles of a constant size on screen; 1 where the projection fails.
    static float screenConstantLength(const Ogre::Vector3& position, const Ogre::Matrix4& viewProjection,
                                      const Ogre::Matrix4& inverse, float width);
    // Shows or hides a handle of this object; a hidden handle's entity also leaves its node (the
    // object keeps it), so that no frame visits it, and a shown one is attached again.
    void showHandle(Ogre::SceneNode* node, Ogre::Entity* entity, bool visible);
    // Where a handle's node stands in the world, shown or hidden.
    Ogre::Vector3 handlePosition(const Ogre::SceneNode* node) const;
    // Sphere handles of that constant size; the hovered one twice as large.
    void scaleHandles(const std::vector<Ogre::SceneNode*>& nodes, int hovered,
                             const Ogre::Matrix4& viewProjection, const Ogre::Matrix4& inverse, float width);
    // A sphere handle (radius 3, 6 rings, 12 segments) and its node at the origin below the
    // object's node, drawn on top; its entity's visibility as given.
    void addSphereHandle(const std::string& sphereName, const std::string& nodeName, const Ogre::ColourValue& colour,
                         bool visible, std::vector<MeshSphere*>& spheres, std::vector<Ogre::SceneNode*>& nodes);

    int mId;
    bool mViewModeTarget = false;
    Object* mParent;
    std::vector<Object*> mChildren;
    std::uint8_t mDirty = 0;
    bool mInitialized = false;
    bool mShowDetails = true;
    bool mExploded = false;
    bool mHidden = false;
    bool mOriginPointVisible = false;
    bool mCoordinateSystemVisible = false;
    bool mCornerPointsVisible = false;
    bool mResizePointsVisible = false;
    bool mMulticolorResizePoints = false;
    MeshSphere* mOriginPoint = nullptr;
    Ogre::SceneNode* mOriginPointNode = nullptr;
    std::vector<MeshArrow*> mCoordinateArrows;
    std::vector<Ogre::SceneNode*> mCoordinateArrowNodes;
    std::vector<MeshSphere*> mCornerPoints;
    std::vector<Ogre::SceneNode*> mCornerPointNodes;
    std::vector<MeshSphere*> mResizePoints;
    std::vector<Ogre::SceneNode*> mResizePointNodes;
    std::vector<MeshRotatedArrow*> mRotationArrows;
    std::vector<Ogre::SceneNode*> mRotationArrowNodes;
    int mHoveredCornerPoint = -1;
    int mHoveredResizePoint = -1;
    bool mMeshTransformed = false;
    Ogre::Matrix4 mMeshTransform = Ogre::Matrix4::IDENTITY;
    Ogre::Vector3 mPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 mDimensions = Ogre::Vector3::ZERO;
    Ogre::Vector3 mOrientation = Ogre::Vector3::ZERO;
    Ogre::SceneNode* mSceneNode = nullptr;

    static std::uint64_t msNextGeneratedNameExt;

private:
    // Calls on every child that exists and is not hidden, in order.
    template <class Call>
    void forShownChildren(Call call);
    void registerObject();
    void createMesh(Ogre::SceneNode*& node, Ogre::Entity*& entity, Ogre::MeshPtr& mesh, Ogre::SceneNode* parent,
                    int subMeshCount, int suffix, bool positionOnly, Ogre::RenderOperation::OperationType operation,
                    unsigned int queryFlags);
    void addSubMesh(Ogre::Mesh& mesh, bool positionOnly, Ogre::RenderOperation::OperationType operation);
    Ogre::HardwareVertexBufferSharedPtr prepareStream(Ogre::SubMesh& subMesh, unsigned short source,
                                                      size_t vertexCount, Ogre::HardwareBuffer::Usage usage,
                                                      bool* created = nullptr);
    Ogre::HardwareIndexBufferSharedPtr prepareIndices(Ogre::SubMesh& subMesh, size_t vertexCount,
                                                      size_t indexCount);
    // Where the sub-mesh's buffers are made: system memory when it is drawn from the shared
    // buffers (which then know the mesh), else the render system.
    Ogre::HardwareBufferManagerBase& bufferManagerFor(const Ogre::SubMesh& subMesh) const;
    void explodeChildren(std::vector<Object*>& objects);
    void destroyHandles();
};

} // namespace render
