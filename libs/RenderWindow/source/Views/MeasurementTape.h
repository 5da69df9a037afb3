#pragma once

#include "Engine/OgreEngine.h"
#include "View.h"
#include "Views/IMeasurementOverlay.h"

#include <OgreVector.h>

#include <memory>
#include <vector>

namespace render {

class Object;
class OgreView;

// Measures distances in the 3D views. While the draw key is held the first click starts a
// segment on a snapped point, its end follows the pointer and the next click fixes it; each
// segment is drawn, with its length, in the views of the type it was drawn in. Clicking a
// drawn segment deletes it. One tool for the process; the views feed it their events.
class MeasurementTape
{
public:
    static MeasurementTape* instance();
    ~MeasurementTape();

    // Cursor positions are device pixels from the top left. True: the view must redraw.
    bool mousePress(OgreView* view, const Ogre::Vector2& cursor);
    bool mouseMove(OgreView* view, const Ogre::Vector2& cursor);
    bool mouseRelease(OgreView* view, const Ogre::Vector2& cursor);
    void setDrawMode(bool on, OgreView* view);
    void setVisible(bool on);
    void setFractional(bool on);
    void setObjectType(OgreEngine::ObjectType type);
    // Rebuilds the overlay for the view; active is the view's tape-measure mode.
    void update(OgreView* view, bool active);
    void clear();
    const std::vector<Object*>& getHighlightedObjects() const;
    DimensionHoveringData dimensionHoveringData() const;
    View::ViewType getCurrentViewType() const;
    // Where the lines go; none draws nothing and offers no dimension targets.
    void setOverlay(IMeasurementOverlay* overlay);

    // The measured length as shown: the viewing axis of an orthographic type left out.
    static float measuredLength(const Ogre::Vector3& start, const Ogre::Vector3& end, View::ViewType type);
    // A length's label: inches as every field writes them, else millimetres to three decimals.
    static std::string lengthLabel(float length, bool fractional);

private:
    MeasurementTape();
    MeasurementTape(const MeasurementTape&) = delete;
    MeasurementTape& operator=(const MeasurementTape&) = delete;

    class Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace render
