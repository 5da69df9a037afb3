#pragma once

#include "ContourNormal.h"
#include "ContourPoint.h"

#include <OgreVector.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace render {

class Edge;
class OuterContour;

// Moves the polygon stretch of every profiled outline edge inward by the profile's extrusion
// width, so that the faces end where the profile begins, and rebuilds the corners around it.
// An edge whose profile cannot be applied cleanly is put back and marked invalid.
class OutlineProfiler
{
public:
    explicit OutlineProfiler(OuterContour& outline);

    void apply();

private:
    // Where a straight piece of the search for a corner runs.
    struct Probe
    {
        enum Kind { eLine, eRay, eSegment };
        Ogre::Vector2 from;
        Ogre::Vector2 through;
        Kind kind;
        Ogre::Vector2 normal; // of the polygon segment the probe stands for
        std::uint64_t index;  // that segment's first polygon point
    };

    struct Backup
    {
        std::vector<Ogre::Vector2> points;
        std::vector<ContourNormal> normals;
        std::vector<ContourPoint> controls;
    };

    struct Profile
    {
        float width = 0.0f;
        float startDistance = -1.0f;
        float endDistance = 0.0f;
        bool hasEnd = false;
        bool startsAtCorner = true;
        float previousCorner = 0.0f;
        std::int64_t start = -1;
        std::int64_t end = -1;
    };

    void measureEdges();
    bool profileEdge(int k);
    void placeSplits(int k, Profile& profile);
    void insertCopy(std::uint64_t after);
    void insertOnSegment(std::uint64_t at, const Ogre::Vector2& point);
    void setStep(std::uint64_t a, std::uint64_t b, const Ogre::Vector2& sum, bool forward);
    void moveInward(int k, const Profile& profile);
    bool rebuildStartCorner(int k, const Profile& profile, const Ogre::Vector2& unmoved,
                            std::optional<Ogre::Vector2>& hit);
    bool rebuildEndCorner(int k, const Profile& profile, const Ogre::Vector2& unmoved,
                          const std::optional<Ogre::Vector2>& startHit,
                          const Ogre::Vector2& unmovedStart);
    bool sharpCorner(int k, bool atStart, const Ogre::Vector2& unmoved, Ogre::Vector2& hit);
    void smoothCorner(int k, bool atStart, float width);
    // A smooth joint whose neighbour is inset up to it as well: the joint is moved by the
    // neighbour's width and by this edge's, so it goes back by the neighbour's and a step
    // joins the two insets where they differ.
    bool insetAtJoint(int neighbour, bool atItsStart) const;
    void joinInsets(int k, bool atStart, float width, float neighbourWidth);
    bool gapCorner(int k, bool atStart, const Ogre::Vector2& unmoved, float width);
    std::vector<Probe> edgeProbes(int k, bool fromStart) const;
    bool lineMeetsEdge(int k, bool fromStart, const Ogre::Vector2& a, const Ogre::Vector2& b,
                       Ogre::Vector2& hit) const;

    Backup backup() const;
    void restore(const Backup& saved, int k);

    float extrusion(const Edge& edge) const;
    bool touchesPrevious(int k) const;
    bool touchesNext(int k) const;
    std::size_t wrap(std::uint64_t index) const;
    const Ogre::Vector2& at(std::uint64_t index) const;
    ContourPoint& control(int k) const;
    int previous(int k) const;
    int next(int k) const;

    OuterContour& mOutline;
    std::vector<bool> mSmoothEnd;
};

} // namespace render
