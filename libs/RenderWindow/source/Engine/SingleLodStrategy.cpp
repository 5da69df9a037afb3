#include "Engine/SingleLodStrategy.h"

#include <OgreLodStrategyManager.h>

namespace render {

SingleLodStrategy::SingleLodStrategy()
    : Ogre::LodStrategy("single")
{
}

void SingleLodStrategy::makeDefault()
{
    // The manager owns it and ends it with the root; registered, its name is known to the
    // mesh and material files the engine writes and reads back.
    Ogre::LodStrategyManager& manager = Ogre::LodStrategyManager::getSingleton();
    auto* strategy = OGRE_NEW SingleLodStrategy;
    manager.addStrategy(strategy);
    manager.setDefaultStrategy(strategy);
}

Ogre::Real SingleLodStrategy::getBaseValue() const
{
    return 0;
}

Ogre::Real SingleLodStrategy::transformBias(Ogre::Real factor) const
{
    return factor;
}

Ogre::ushort SingleLodStrategy::getIndex(Ogre::Real, const Ogre::Mesh::MeshLodUsageList&) const
{
    return 0;
}

Ogre::ushort SingleLodStrategy::getIndex(Ogre::Real, const Ogre::Material::LodValueList&) const
{
    return 0;
}

void SingleLodStrategy::sort(Ogre::Mesh::MeshLodUsageList&) const {}

bool SingleLodStrategy::isSorted(const Ogre::Mesh::LodValueList&) const
{
    return true;
}

Ogre::Real SingleLodStrategy::getValueImpl(const Ogre::MovableObject*, const Ogre::Camera*) const
{
    return 0;
}

} // namespace render
