#pragma once

#include "CachedContour.h"

namespace render {

// A board face as the pieces left after subtracting the holes that cross its outline.
class CombinedContour : public Contour
{
public:
    Ogre::AxisAlignedBox getBound() const override;
    void tesselate() override;
    bool getSide() override;
    void forceIndicesUpdate() override;
    Points& getPoints() override;
    using Contour::getPoints;
    const std::vector<int>& getIndices(const ContourList& holes) override;
    int getType() const override;

    void set(const Contour& outline);
    bool subtract(Contour* hole);
    using Contour::subtract;

    std::vector<CachedContour> pieces;
    Ogre::AxisAlignedBox bound;

private:
    static std::size_t contributedPoints(const CachedContour& piece);
};

} // namespace render
