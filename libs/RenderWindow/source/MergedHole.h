#pragma once

#include "Contour.h"

namespace render {

class Hole;

// A group of touching holes drawn with one united outline in place of its members.
class MergedHole : public Contour
{
public:
    MergedHole() = default;
    MergedHole(const MergedHole&) = delete;
    MergedHole& operator=(const MergedHole&) = delete;
    ~MergedHole() override;

    Ogre::AxisAlignedBox getBound() const override;
    void tesselate() override;
    bool getSide() override;
    int getType() const override;

    // True when every member appears in the list, in member order.
    bool isMergedHoleIncluded(const ContourList& list) const;

    std::vector<Hole*> mHoles; // not owned
};

} // namespace render
