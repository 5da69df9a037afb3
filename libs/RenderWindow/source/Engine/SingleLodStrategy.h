#pragma once

#include <OgreLodStrategy.h>

namespace render {

// The level of detail of meshes and materials that have only one: the first, always. Every
// entity asks its strategy each frame, also when hidden; the distance strategies measure the
// entity's world box for it, which nothing here uses.
class SingleLodStrategy : public Ogre::LodStrategy
{
public:
    SingleLodStrategy();

    // The strategy the root's meshes and materials take from now on, unless given another.
    static void makeDefault();

    Ogre::Real getBaseValue() const override;
    Ogre::Real transformBias(Ogre::Real factor) const override;
    Ogre::ushort getIndex(Ogre::Real value, const Ogre::Mesh::MeshLodUsageList& usages) const override;
    Ogre::ushort getIndex(Ogre::Real value, const Ogre::Material::LodValueList& values) const override;
    void sort(Ogre::Mesh::MeshLodUsageList& usages) const override;
    bool isSorted(const Ogre::Mesh::LodValueList& values) const override;

protected:
    Ogre::Real getValueImpl(const Ogre::MovableObject* object, const Ogre::Camera* camera) const override;
};

} // namespace render
