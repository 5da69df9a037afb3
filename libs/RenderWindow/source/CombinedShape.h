#pragma once

#include "Shape.h"

#include <map>
#include <string>
#include <vector>

namespace render {

// An owning list of shapes with an index of the named ones.
class CombinedShape : public Shape
{
public:
    CombinedShape() = default;
    CombinedShape(const CombinedShape&) = delete;
    CombinedShape& operator=(const CombinedShape&) = delete;
    ~CombinedShape() override;

    void pushBack(Shape* shape, const std::string& name = std::string());
    // A position beyond the end appends.
    void insertShape(Shape* shape, int position, const std::string& name = std::string());
    // Unlinks the member and hands it to the caller; null for a position out of range.
    Shape* deleteShape(int position);
    Shape* getShape(int position) const;
    int size() const;
    Shape* getShapeByName(const std::string& name) const;
    void clear();

    bool intersects(const Shape* other, float tolerance) const override;
    bool intersects1(const Shape* other) const override;
    void transform(const Ogre::Matrix4& matrix) override;
    void transform(const Ogre::Vector3& position, const Ogre::Quaternion& rotation) override;
    const Ogre::AxisAlignedBox& getBound() const override;
    int getType() const override;

    void toOBJFiles(const std::string& folder) const;

    std::vector<Shape*> mShapes;
    std::map<std::string, Shape*> mShapesByName;
    mutable Ogre::AxisAlignedBox mBound;

private:
    void name(Shape* shape, const std::string& name);
    void forget(const Shape* shape);
};

} // namespace render
