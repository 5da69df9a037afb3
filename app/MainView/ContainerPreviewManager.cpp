#include "MainView/ContainerPreviewManager.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/RotationCommands.h"
#include "Scene/ScenePlacement.h"

#include "Model/EntityGraphOperations.h"
#include "Model/IEntity.h"
#include "Model/IModel.h"
#include "commands/IController.h"

#include "Assembly.h"

#include <OgreMath.h>
#include <OgreMatrix3.h>
#include <OgreQuaternion.h>

namespace {

IEntity* entityOf(const ItemIdentifier& identifier)
{
    IController* controller = GET_CONTROLLER();
    IModel* model = controller ? controller->accessModel() : nullptr;
    return model ? model->getEntityFromId(identifier) : nullptr;
}

// Model order (height, width, depth) to the pivot frame (width, depth, height).
Ogre::Vector3 pivotFrame(const geometry::Vec3& v)
{
    return {static_cast<float>(v.y), static_cast<float>(v.z), static_cast<float>(v.x)};
}

Ogre::Radian radians(double degrees)
{
    return Ogre::Radian(static_cast<float>(degrees) * Ogre::Math::fDeg2Rad);
}

} // namespace

ContainerPreviewManager::ContainerPreviewManager()
{
    update();
}

ContainerPreviewManager::~ContainerPreviewManager()
{
    clear();
}

ItemIdentifier ContainerPreviewManager::ghostIdentifier()
{
    return ItemIdentifier(-1, eAssemblyItem);
}

render::Assembly* ContainerPreviewManager::registeredGhost()
{
    ItemIdentifier registered;
    if (m_object && !GraphicsHolder::m_instance.getItem(m_object, registered))
        m_object = nullptr;
    return m_object;
}

void ContainerPreviewManager::setObject(render::Object* object, const ItemIdentifier& identifier)
{
    if (!object)
        return;
    m_identifier = identifier;
    setPivotCorner(Ogre::AxisAlignedBox::FAR_LEFT_BOTTOM, false);
    clear();

    if (identifier.type == eAssemblyItem) {
        m_object = new render::Assembly(static_cast<render::Project*>(nullptr));
    } else {
        // A board's or inner item's ghost hangs in the same container, so that it shares its frame.
        m_object = new render::Assembly(dynamic_cast<render::Assembly*>(object->getParent()), object->getType());
    }
    if (const IEntity* entity = entityOf(identifier)) {
        const geometry::Vec3 size = entity->getDimensions();
        m_object->set(Ogre::Vector3(ScenePlacement::atLeastMinimum(size.y), ScenePlacement::atLeastMinimum(size.z),
                                    ScenePlacement::atLeastMinimum(size.x)));
        m_object->setPosition(pivotFrame(entity->getCoordinates()));
    }
    m_object->setContainerPreview(true);
    GraphicsHolder::m_instance.insertItem(ghostIdentifier(), m_object);
    m_object->update(render::Object::AllPending);
}

void ContainerPreviewManager::setPivotCorner(Ogre::AxisAlignedBox::CornerEnum corner, bool update)
{
    m_pivot = RotationUtils::findCornerCoordinates(entityOf(m_identifier), corner);
    if (update)
        this->update();
}

void ContainerPreviewManager::updateAngles(int angleX, int angleY, int angleZ)
{
    m_angleX = angleX;
    m_angleY = angleY;
    m_angleZ = angleZ;
    update();
}

void ContainerPreviewManager::update()
{
    render::Assembly* ghost = registeredGhost();
    if (!ghost)
        return;
    if (const IEntity* entity = entityOf(m_identifier)) {
        // The turn from the item's own angles to the shown ones, about the pivot.
        Ogre::Matrix3 turn;
        turn.FromEulerAnglesZXY(radians(m_angleZ - EntityGraphOperations::rotationAngleZ(*entity)),
                                radians(m_angleY - EntityGraphOperations::rotationAngleY(*entity)),
                                -radians(m_angleX - EntityGraphOperations::rotationAngleX(*entity)));
        Ogre::Quaternion quaternion;
        quaternion.FromRotationMatrix(turn);
        ghost->setPosition(RotationUtils::rotateAroundPoint(pivotFrame(entity->getCoordinates()), m_pivot, quaternion));
    }
    ghost->setOrientation(-radians(m_angleZ).valueRadians(), -radians(m_angleY).valueRadians(),
                          radians(m_angleX).valueRadians());
    ghost->update(render::Object::AllPending);
    if (OgreViewLayout::ms_pInstance)
        OgreViewLayout::ms_pInstance->repaint(true);
}

void ContainerPreviewManager::show(bool visible)
{
    render::Assembly* ghost = registeredGhost();
    if (!ghost)
        return;
    ghost->setHidden(!visible);
    ghost->show(visible, true);
}

void ContainerPreviewManager::clear()
{
    if (render::Assembly* ghost = registeredGhost()) {
        ItemIdentifier registered;
        GraphicsHolder::m_instance.getItem(ghost, registered);
        GraphicsHolder::m_instance.deleteItem(registered);
        delete ghost;
    }
    m_object = nullptr;
}

bool ContainerPreviewManager::isObjectDeleted() const
{
    if (m_identifier.type == eInvalidItem || (m_identifier.ids.empty() && m_identifier.type != eProjectItem))
        return false;
    return entityOf(m_identifier) == nullptr;
}
