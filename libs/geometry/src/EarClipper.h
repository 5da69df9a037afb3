#pragma once

#include "EarGrid.h"
#include "EarNode.h"
#include "HoleBridgeIndex.h"
#include "Vec2.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace geometry {

// Ear clipping of a polygon with holes. Holes are bridged into the outer ring; ears are tested
// against the nodes of a grid once the polygon, holes included, is large. Emits counter-clockwise
// triangles as indices into the concatenation of all rings, ring 0 first. Used by triangulate only.
class EarClipper
{
public:
    void run(const std::vector<std::vector<Vec2>>& rings, std::vector<std::uint32_t>& triangles);

private:
    using Node = EarNode;

    Node* linkRing(const std::vector<Vec2>& ring, std::uint32_t first, bool counterClockwise);
    Node* insertNode(std::uint32_t i, const Vec2& p, Node* last);
    static void removeNode(Node* p);
    static Node* filterPoints(Node* start, Node* end = nullptr, HoleBridgeIndex* index = nullptr);

    void clipEars(Node* ear, int pass);
    bool isEar(const Node* ear) const;
    bool isEarHashed(Node* ear) const;
    Node* cureLocalIntersections(Node* start);
    void splitAndClip(Node* start);
    void emit(const Node* a, const Node* b, const Node* c);

    Node* eliminateHoles(const std::vector<std::vector<Vec2>>& rings, Node* outer);
    Node* eliminateHole(Node* hole, Node* outer);
    Node* findHoleBridge(const Node* hole) const;
    Node* findVisibleBridge(const Node* hole, Node* m, double qx) const;
    Node* splitPolygon(Node* a, Node* b);

    void setupIndex(const std::vector<std::vector<Vec2>>& rings);
    void indexCurve(Node* start);

    static bool intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2);
    static bool intersectsPolygon(const Node* a, const Node* b);
    static bool locallyInside(const Node* a, const Node* b);
    static bool middleInside(const Node* a, const Node* b);
    static bool sectorContainsSector(const Node* m, const Node* p);
    static bool isValidDiagonal(const Node* a, const Node* b);

    std::deque<Node> mNodes;
    HoleBridgeIndex mBridges;
    std::vector<std::uint32_t>* mTriangles = nullptr;
    EarGrid mGrid;
    bool mHashed = false;
};

} // namespace geometry
