#pragma once

#include "Contour.h"

namespace render {

class NonRoundHole;

// A group of touching or crossing rectangular holes drawn with one united outline in place
// of its members; the members' walls inside one another are hidden or limited in depth.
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

    // Adds a member and unites it with the outline; false when it was not added.
    bool addHole(NonRoundHole* hole);
    // Rewrites both outlines so that the walls of each inside the other are hidden or
    // limited to the depths where the two holes differ.
    static bool merge(NonRoundHole* a, NonRoundHole* b);
    bool mergeToOuterContour(NonRoundHole* hole);

    // True when every member appears in the list, in member order.
    bool isMergedHoleIncluded(const ContourList& list) const;
    // The depth span of the first member with exactly that point; limits kept otherwise.
    void getLimitsForPoint(const Ogre::Vector2& point, Ogre::Vector2& limits) const;
    void updateMemberAttributes();

    std::vector<NonRoundHole*> mHoles; // not owned
};

} // namespace render
