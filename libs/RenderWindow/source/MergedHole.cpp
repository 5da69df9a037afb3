#include "MergedHole.h"

#include "Hole.h"

#include <algorithm>

namespace render {

MergedHole::~MergedHole()
{
    for (Hole* hole : mHoles) {
        if (hole->mMergedHole == this)
            hole->mMergedHole = nullptr;
    }
}

Ogre::AxisAlignedBox MergedHole::getBound() const
{
    Ogre::AxisAlignedBox box;
    for (const Hole* hole : mHoles)
        box.merge(hole->getBound());
    return box;
}

void MergedHole::tesselate() {}

bool MergedHole::getSide()
{
    return false;
}

int MergedHole::getType() const
{
    return 5;
}

bool MergedHole::isMergedHoleIncluded(const ContourList& list) const
{
    auto from = list.begin();
    for (const Hole* hole : mHoles) {
        from = std::find(from, list.end(), static_cast<const Contour*>(hole));
        if (from == list.end())
            return false;
    }
    return true;
}

} // namespace render
