#pragma once

#include "BoardActionData.h"

#include <OgreVector.h>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace Ogre {
class Camera;
}

namespace render {

class ContourPoint;
class OgreView;

// The outline editor of one board as the view and its layout drive it.
class IContourEditor
{
public:
    // Where the editor reports the outline edits it applied and verified, and a typed value it
    // had to undo (with the coordinate's previous value).
    struct Listeners
    {
        std::function<void(const std::vector<BoardActionData>&)> contourChanged;
        std::function<void(int index, int param, double value)> movePointManuallyFails;
    };

    virtual ~IContourEditor() = default;
    virtual void setOwnerView(OgreView* view) = 0;
    virtual void setListeners(Listeners listeners) = 0;
    virtual void setCamera(Ogre::Camera* camera) = 0;
    // Forgets the remembered point count, so that the next update rebuilds the meshes.
    virtual void resetPointCount() = 0;
    virtual void update() = 0;
    virtual void setFractionalInfo(bool on) = 0;
    virtual QWidget* getToolBar() const = 0;
    virtual void updateToolBar() = 0;
    // Whether the outline would cross itself with that point replaced.
    virtual bool checkIntersections(int index, const ContourPoint& point) = 0;
    // Reverts the edits on the board and says why.
    virtual void undoShapeChanges(const std::vector<BoardActionData>& records, const std::string& message) = 0;

    // Pointer input of the Top or Bottom view, positions in the scene; true: the view redraws.
    virtual bool mousePress(const Ogre::Vector3& origin, const Ogre::Vector3& direction) = 0;
    // Whether a handle is being dragged, so that moves must reach the editor.
    virtual bool needMouseMove() const = 0;
    virtual bool mouseMove(const Ogre::Vector3& position, const Ogre::Vector3& snapped, float gridStep) = 0;
    virtual void mouseRelease() = 0;
    // 1: redraw, 2: the edge menu, 3: the point menu; anything else: nothing.
    virtual int mouseDbClick(const Ogre::Vector3& position) = 0;
    // Appends the editor's own tracker rows; true with the outline point it works on.
    virtual bool appendTracker(std::vector<std::string>& labels, std::vector<std::string>& values,
                               Ogre::Vector2& point) = 0;

    // Outline operations of the menus and the shape panel.
    virtual void deleteSelectedEdge() = 0;
    virtual void deleteSelectedPoint() = 0;
    virtual void addPoint() = 0;
    virtual void addCurvePoint() = 0;
    virtual void selectedPointToCurve() = 0;
    virtual void selectedEdgeToCurve() = 0;
    virtual void selectedEdgeToSegment() = 0;
    virtual void selectedPointToFillet() = 0;
    virtual void convertToInscribedCircle() = 0;
    virtual void convertToInscribedOval() = 0;
    // A coordinate typed into the shape-points sheet: fields 1, 2 position, 3..6 tangents.
    virtual void movePointManually(int index, int param, double value) = 0;
    virtual void highlightPoint(int index, int column) = 0;
};

} // namespace render
