#pragma once

#include "Contour.h"

#include <cstdint>

namespace render {

class MergedHole;

// The outline of a hole in a board face or edge.
class Hole : public Contour
{
public:
    Hole();

    bool getSide() override;

    static std::int64_t msNextGeneratedId;

    std::int32_t mId;
    MergedHole* mMergedHole = nullptr; // not owned
};

} // namespace render
