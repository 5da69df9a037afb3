#pragma once

#include "Model/ItemIdentifier.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

namespace render {
class Assembly;
class Object;
} // namespace render

// The transparent ghost of one item in the main 3D views: while a handle resize runs it marks
// the item's box as it was, and while the rotation panel is open it shows the item turned to
// the angles being typed about a chosen corner. The ghost is a render assembly flagged as a
// container preview and registered in the main registry under (-1, assembly) while it lives.
// One manager per main window. GUI thread only.
class ContainerPreviewManager
{
public:
    ContainerPreviewManager();
    ~ContainerPreviewManager();
    ContainerPreviewManager(const ContainerPreviewManager&) = delete;
    ContainerPreviewManager& operator=(const ContainerPreviewManager&) = delete;

    // Replaces the ghost by one for the item the identifier names; nothing for a null object.
    void setObject(render::Object* object, const ItemIdentifier& identifier);
    // The pivot of the turns shown; the ghost is placed anew when update is set.
    void setPivotCorner(Ogre::AxisAlignedBox::CornerEnum corner, bool update);
    void updateAngles(int angleX, int angleY, int angleZ);
    // Places and turns the ghost to the stored angles about the pivot.
    void update();
    void show(bool visible);
    void clear();
    // Whether the item the ghost copies has left the model.
    bool isObjectDeleted() const;

    // The registry identifier of every ghost.
    static ItemIdentifier ghostIdentifier();

private:
    // The ghost while the main registry still holds it; otherwise it is forgotten (another
    // part of the program destroyed it) and null is returned.
    render::Assembly* registeredGhost();

    render::Assembly* m_object = nullptr;
    ItemIdentifier m_identifier;
    int m_angleX = 0;
    int m_angleY = 0;
    int m_angleZ = 0;
    Ogre::Vector3 m_pivot = Ogre::Vector3::ZERO;
};
