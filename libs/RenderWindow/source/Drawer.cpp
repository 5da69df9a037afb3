#include "Drawer.h"

#include "Board.h"
#include "Door.h"

#include <OgreSceneNode.h>

namespace render {

namespace {

// The pending bit that re-applies the materials at the next update.
constexpr std::uint8_t kMaterials = 4;

// The face of each part that looks into the drawer.
constexpr std::array<int, 5> kInsideFace{1, 1, 0, 0, 0};

} // namespace

Drawer::Drawer(Assembly* parent)
    : Assembly(parent, OgreEngine::OT_DRAWER)
{
    createParts();
}

Drawer::Drawer(int id, Assembly* parent)
    : Assembly(id, parent)
{
    createParts();
}

Drawer::~Drawer() = default;

void Drawer::createParts()
{
    for (std::unique_ptr<Board>& board : mBoards)
        board = std::make_unique<Board>(this);
    mDoor = std::make_unique<Door>(this);
}

void Drawer::setMaterial(const std::string& name, Ogre::Vector2 scale, float rotation, const Ogre::Vector2& origin)
{
    mMaterial = MaterialEx::named(name, scale, rotation, origin);
    mDirty |= kMaterials;
}

void Drawer::setInsideMaterial(const std::string& name, float scale, float rotation, const Ogre::Vector2& origin)
{
    mInsideMaterial = MaterialEx::named(name, Ogre::Vector2(scale, scale), rotation, origin);
    mDirty |= kMaterials;
}

void Drawer::set(const Ogre::Vector3& size)
{
    Object::set(size);
}

void Drawer::setThickness(float thickness)
{
    mThickness = thickness;
    markDirty(Geometry);
}

void Drawer::showTopBoard(bool on)
{
    mShowTop = on;
    markDirty(Geometry);
}

void Drawer::update(UpdateType type)
{
    if ((mDirty & kMaterials) && valid()) {
        mDirty &= static_cast<std::uint8_t>(~kMaterials);
        applyMaterials();
    }
    applyUpdate(type);
}

bool Drawer::valid() const
{
    return initialized() && mThickness > 0.0f;
}

void Drawer::rebuildGeometry()
{
    // The drawer draws nothing itself; its node carries the parts.
    if (!mSceneNode)
        mSceneNode = getParentSceneNode()->createChildSceneNode();
    placeParts();
}

void Drawer::placeParts()
{
    // Render order (width, height, depth); the parts take interface order (x, depth, height).
    const float w = mDimensions.x;
    const float h = mDimensions.y;
    const float d = mDimensions.z;
    const float t = mThickness;
    const float own = mDoor->getDimensions().y;
    const float front = own > 0.0f ? own : t;
    mDoor->resize(Ogre::Vector3(w, front, h));
    mDoor->setPosition(Ogre::Vector3::ZERO);
    struct Place
    {
        Board::BoardOrientation orientation;
        Ogre::Vector3 size;
        Ogre::Vector3 position;
    };
    const std::array<Place, 5> places{{
        {Board::ThicknessAlongZ, {w - 2 * t, d - front, t}, {t, front, 0}},
        {Board::ThicknessAlongX, {t, d - front, h}, {0, front, 0}},
        {Board::ThicknessAlongX, {t, d - front, h}, {w - t, front, 0}},
        {Board::ThicknessAlongY, {w - 2 * t, t, h - t}, {t, d - t, t}},
        {Board::ThicknessAlongZ, {w - 2 * t, d - front - t, t}, {t, front, h - t}},
    }};
    for (std::size_t k = 0; k < places.size(); ++k) {
        Board& board = *mBoards[k];
        board.set(places[k].size, places[k].orientation, true);
        board.setPosition(places[k].position);
    }
    mBoards[Top]->setHidden(!mShowTop);
}

void Drawer::applyMaterials()
{
    const MaterialEx& m = mMaterial;
    if (!mDoor->getMaterial().material && m.material)
        mDoor->setMaterial(m.getName(), m.scale, m.rotation, m.offset);
    for (std::size_t k = 0; k < mBoards.size(); ++k) {
        Board& board = *mBoards[k];
        board.setMaterial(m.getName(), m.scale, m.rotation, m.offset);
        const MaterialEx& inside = mInsideMaterial.material ? mInsideMaterial : m;
        board.setMaterial(kInsideFace[k], inside.getName(), inside.scale, inside.rotation, inside.offset);
    }
}

void Drawer::show(bool visible, bool recursive)
{
    if (visible && (mHidden || isParentHidden()))
        return;
    if (recursive)
        showChildren(visible);
}

void Drawer::showDetails(bool on)
{
    mShowDetails = on;
    showChildrenDetails(on);
}

bool Drawer::isVisible() const
{
    return mDoor->isVisible();
}

void Drawer::select(bool selected, Ogre::ColourValue colour)
{
    for (Object* child : mChildren)
        child->select(selected, colour);
}

Ogre::Entity* Drawer::getEntity() const
{
    return mDoor->getEntity();
}

const std::string& Drawer::getName() const
{
    static const std::string name = "Drawer";
    return name;
}

OgreEngine::ObjectType Drawer::getType() const
{
    return OgreEngine::OT_DRAWER;
}

OgreEngine::ObjectType Drawer::getBaseType() const
{
    return OgreEngine::OT_ASSEMBLY;
}

} // namespace render
