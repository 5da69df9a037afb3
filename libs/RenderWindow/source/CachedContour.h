#pragma once

#include "Contour.h"

namespace render {

// A piece of a face: its points are set from outside and it spans bottom..top in thickness.
class CachedContour : public Contour
{
public:
    Ogre::AxisAlignedBox getBound() const override;
    void tesselate() override;
    bool getSide() override;
    void insert(unsigned long i, const Ogre::Vector2& p) override;
    int getType() const override;

    float bottom = 0.0f;
    float top = 0.0f;
    ContourList holes;
};

} // namespace render
