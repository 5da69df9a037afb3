/*
 * Declares a builder bound to one edge and to two vectors owned by the caller, with build as its
 * one public operation. The private methods return no polygon: they work on those shared vectors
 * and on the const dimensions held beside them.
 */
#pragma once

#include "ContourNormal.h"

#include <OgreVector.h>

#include <vector>

namespace render {

class Edge;

// Builds the raw cross-section polygon of an edge's profile type, before rotation,
// ordering and flat normals. Points marked flat keep (0, 0) normals.
class EdgeProfile
{
public:
    EdgeProfile(const Edge& edge, float thickness, double tolerance,
                std::vector<Ogre::Vector2>& points, std::vector<ContourNormal>& normals);

    void build();

private:
    template <class Point, class Normal>
    void arcUp(double from, double to, double step, Point point, Normal normal);
    template <class Point, class Normal>
    void arcDown(double from, double limit, double step, Point point, Normal normal);

    void flat(double x, double y);
    void clearIncoming(std::size_t index);
    void clearOutgoing(std::size_t index);
    void clearLastOutgoing();
    // Measures the caller's vector itself, so points it already held are counted too.
    std::size_t count() const { return mPoints.size(); }
    bool roundOverFits() const;
    double chamferWidth(double& h) const;
    double vGrooveDepth(double top, double bottom, double& m1, double& m2) const;
    double dovetailShoulder(double m, double k) const;

    void roundOver();
    void cove();
    void chamfer();
    void vGroove(double top, double bottom);
    // The parameters hide the const members of the same names, so a plain mB0 in the body means
    // the passed value.
    void bullNose(double mB0, double mB1);
    void dovetailGroove();
    void roman();
    void step();
    void groove();
    void outerJoinery();
    void slant();
    void dovetailTongue();
    void banding();
    void roundOverCut();
    void coveCut();
    void chamferCut();
    void vGrooveCut();
    void bullNoseCut(double mB0, double mB1);
    void romanCut();
    void roundOverLower();
    void coveLower();
    void chamferLower();
    void bullNoseLower();
    void romanLower();

    // The edge and both vectors are held by reference and must outlive this object.
    const Edge& mEdge;
    const double mT;
    const double mTol;
    const double mA0, mA1, mA2, mB0, mB1, mC0;
    std::vector<Ogre::Vector2>& mPoints;
    std::vector<ContourNormal>& mNormals;
};

} // namespace render
