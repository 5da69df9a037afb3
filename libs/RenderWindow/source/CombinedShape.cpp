/*
 * Treats a list of shapes as one shape by passing transformations, bounds and intersection tests
 * on to the members. The list owns its shapes and deletes them in clear(), which the destructor
 * uses as well. The name index merely points into that list, so removing a shape has to update
 * both.
 */
#include "CombinedShape.h"

#include "MeshShape.h"

namespace render {

CombinedShape::~CombinedShape()
{
    clear();
    mShapesByName.clear();
}

void CombinedShape::name(Shape* shape, const std::string& name)
{
    // An empty name leaves the shape unnamed. A name already in use moves to the new shape, and
    // the older one stays in the list without it.
    if (!name.empty())
        mShapesByName[name] = shape;
}

void CombinedShape::forget(const Shape* shape)
{
    // The map is sorted by name, so finding a shape takes a full pass, which also removes it under
    // several names.
    for (auto it = mShapesByName.begin(); it != mShapesByName.end();) {
        if (it->second == shape)
            it = mShapesByName.erase(it);
        else
            ++it;
    }
}

void CombinedShape::pushBack(Shape* shape, const std::string& name)
{
    mShapes.push_back(shape);
    this->name(shape, name);
}

void CombinedShape::insertShape(Shape* shape, int position, const std::string& name)
{
    const int at = position < 0 || position > size() ? size() : position;
    mShapes.insert(mShapes.begin() + at, shape);
    this->name(shape, name);
}

Shape* CombinedShape::deleteShape(int position)
{
    if (position < 0 || position >= size())
        return nullptr;
    Shape* shape = mShapes[static_cast<std::size_t>(position)];
    mShapes.erase(mShapes.begin() + position);
    // The name index must never hand out a shape the list no longer holds.
    forget(shape);
    return shape;
}

Shape* CombinedShape::getShape(int position) const
{
    if (position < 0 || position >= size())
        return nullptr;
    return mShapes[static_cast<std::size_t>(position)];
}

int CombinedShape::size() const
{
    return static_cast<int>(mShapes.size());
}

Shape* CombinedShape::getShapeByName(const std::string& name) const
{
    const auto it = mShapesByName.find(name);
    return it == mShapesByName.end() ? nullptr : it->second;
}

void CombinedShape::clear()
{
    // A shape must be in the list just once, or it would be deleted twice.
    for (Shape* shape : mShapes)
        delete shape;
    mShapes.clear();
    mShapesByName.clear();
}

bool CombinedShape::intersects(const Shape* other, float tolerance) const
{
    for (const Shape* shape : mShapes) {
        if (shape->intersects(other, tolerance))
            return true;
    }
    return false;
}

bool CombinedShape::intersects1(const Shape*) const
{
    return true;
}

void CombinedShape::transform(const Ogre::Matrix4& matrix)
{
    for (Shape* shape : mShapes)
        shape->transform(matrix);
}

void CombinedShape::transform(const Ogre::Vector3& position, const Ogre::Quaternion& rotation)
{
    for (Shape* shape : mShapes)
        shape->transform(position, rotation);
}

const Ogre::AxisAlignedBox& CombinedShape::getBound() const
{
    // Recomputed on each call into the shared mBound, so a reference from an earlier call sees the
    // new value. An empty list gives a null box.
    mBound.setNull();
    for (const Shape* shape : mShapes)
        mBound.merge(shape->getBound());
    return mBound;
}

int CombinedShape::getType() const
{
    return 4;
}

void CombinedShape::toOBJFiles(const std::string& folder) const
{
    for (std::size_t i = 0; i < mShapes.size(); ++i) {
        // The type test justifies the cast. Files are numbered by list position, so skipped shapes
        // leave gaps, such as mesh0.obj and mesh2.obj.
        if (mShapes[i]->getType() == 3)
            static_cast<const MeshShape*>(mShapes[i])->toOBJFile(folder + "/mesh" + std::to_string(i) + ".obj");
    }
}

} // namespace render
