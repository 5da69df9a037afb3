#pragma once

#include "SlantingActionData.h"
#include "Views/ISlantingEditor.h"

#include <OgreAxisAlignedBox.h>
#include <OgreColourValue.h>
#include <OgreMesh.h>
#include <OgreVector.h>

#include <QMetaObject>
#include <QObject>

#include <array>
#include <vector>

namespace Ogre {
class Entity;
class SceneNode;
} // namespace Ogre

namespace render {
class Board;
class MeshSphere;
class MeshTriangle;
class Object;
} // namespace render

class SlantingWidget;

// Slants one side of a render board while the views are in slant-edit mode: draws the board's
// slanted outline, one pickable control point per side face and two triangles showing the
// captured side's angles, previews what the panel asks, and checks every slant. A valid slant
// goes out whole in slantingChanged; a refused one is taken back on the board with a warning.
// Only the render board changes here; the model changes through the receiver's command.
// The panel it creates belongs to the main window, which deletes it when the mode ends.
class OgreSlantingEditor : public QObject, public render::ISlantingEditor
{
    Q_OBJECT

public:
    // The material the board must fit into; all sizes zero switches the check off.
    struct MaterialVerificationProperties
    {
        int grainSelector = 0;
        int orderSelector = 0;
        std::array<float, 3> sizes{0.0f, 0.0f, 0.0f};
    };

    using FacePoints = std::array<std::vector<Ogre::Vector3>, 2>;

    explicit OgreSlantingEditor(render::Object* object);
    ~OgreSlantingEditor() override;
    OgreSlantingEditor(const OgreSlantingEditor&) = delete;
    OgreSlantingEditor& operator=(const OgreSlantingEditor&) = delete;

    // preview true: the board with the offsets (x horizontal, y vertical) or, when null, with
    // its stored slant; false: refreshed only when the board's box changed. Then redrawn.
    void update(bool preview, const Ogre::Vector3* offsets) override;
    void setCamera(Ogre::Camera* camera) override { mCamera = camera; }
    void setOwnerView(render::OgreView* view) override { mOwnerView = view; }
    render::OgreView* getOwnerView() const { return mOwnerView; }
    void initSlantingWidget() override;
    QWidget* getSlantingWidget() const override;
    SlantingWidget* slantingWidget() const { return mSlantingWidget; }
    bool mousePress(const Ogre::Ray& ray, Ogre::Viewport* viewport) override;
    void setSlantingChangedListener(std::function<void(const render::SlantingActionData&)> listener) override;
    void updateSlantingWidget() override;
    void refuseSlant(const std::string& message) override;

    // Keeps every control point about pixelSize pixels across in the viewport.
    void updateScales(Ogre::Viewport* viewport);
    // Whether these offsets on edge would first take back a slant on another edge; edges are
    // compared as remainders that keep the sign. The last argument is not used.
    bool isBoardResetNeeded(int edge, float vertical, float horizontal, float) const;
    void setMaterialVerificationProperties(const MaterialVerificationProperties& properties);

    Ogre::Vector3 getBoardDimensions() const;
    const render::SlantingActionData& getSlantingActionData() const;
    bool isBoardSlanted() const;
    // Slants the board, verifies it and emits it; a refused slant leaves the board and its
    // record as they were.
    bool slant(int edge, bool arc, bool trimEdges, bool trimOpposite, float vertical, float horizontal,
               float perpendicular);
    bool isBoardInsideAssembly() const;
    bool isMaterialBoardValid() const;

    render::Board* board() const { return mBoard; }
    int capturedPoint() const { return mCapturedPoint; }
    void setCapturedPoint(int edge) { mCapturedPoint = edge; }
    bool arcSlanting() const { return mArcSlanting; }
    bool trimEdges() const { return mTrimEdges; }
    bool trimOpposite() const { return mTrimOpposite; }
    void setArcSlanting(bool on) { mArcSlanting = on; }
    void setTrimEdges(bool on) { mTrimEdges = on; }
    void setTrimOpposite(bool on) { mTrimOpposite = on; }
    const FacePoints& slantedControlPoints() const { return mSlantedControlPoints; }
    // The control point of each side face, in side order.
    const std::vector<render::MeshSphere*>& controlPoints() const { return mSpheres; }
    const std::vector<Ogre::SceneNode*>& controlPointNodes() const { return mSphereNodes; }
    render::MeshTriangle* horizontalAnglePlane() const { return mHorizontalAnglePlane; }
    render::MeshTriangle* verticalAnglePlane() const { return mVerticalAnglePlane; }
    const Ogre::MeshPtr& outlineMesh() const { return mOutlineMesh; }

    static const Ogre::ColourValue kOutlineColour;
    static const Ogre::ColourValue kCapturedColour;
    static const Ogre::ColourValue kSlantedColour;

public slots:
    bool verifyAndEmitSlantingChanged();

signals:
    void slantingChanged(const render::SlantingActionData& step);

private:
    void readCorners(const Ogre::Vector3* offsets);
    bool boxChanged(const Ogre::AxisAlignedBox& box) const;
    void createOutline();
    void writeOutline();
    void createControlPoints();
    void placeControlPoints();
    void updateAnglePlanes();
    // Takes the board's current step back and tells the user why.
    void rejectSlant(const std::string& message);
    std::string outsideMessage() const;

    render::Object* mObject;
    render::Board* mBoard;
    Ogre::SceneNode* mOutlineNode = nullptr;
    Ogre::Entity* mOutlineEntity = nullptr;
    Ogre::MeshPtr mOutlineMesh;
    Ogre::Camera* mCamera = nullptr;
    render::OgreView* mOwnerView = nullptr;
    int mCapturedPoint = -1;
    bool mArcSlanting = false;
    bool mTrimEdges = false;
    bool mTrimOpposite = false;
    // Null at first, so that the first refresh always reads the board.
    Ogre::AxisAlignedBox mBoardBox;
    FacePoints mSlantedControlPoints;
    float mVerticalOffset = 0.0f;
    MaterialVerificationProperties mMaterial;
    std::vector<render::MeshSphere*> mSpheres;
    std::vector<Ogre::SceneNode*> mSphereNodes;
    render::MeshTriangle* mHorizontalAnglePlane = nullptr;
    render::MeshTriangle* mVerticalAnglePlane = nullptr;
    float mSphereRadius = 3.0f;
    float mPixelSize = 10.0f;
    SlantingWidget* mSlantingWidget = nullptr;
    QMetaObject::Connection mListener;
    // Set while a delivery of slantingChanged runs when its receiver refused the slant.
    bool mRefused = false;

    static int msNextGeneratedNameExt;
};
