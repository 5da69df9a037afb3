#pragma once

#include "Vec2.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace geometry {

// Ear clipping of a polygon with holes. Holes are bridged into the outer ring; ears are found
// through a z-order index once the polygon, holes included, is large. Emits counter-clockwise
// triangles as indices into the concatenation of all rings, ring 0 first. Used by triangulate only.
class EarClipper
{
public:
    void run(const std::vector<std::vector<Vec2>>& rings, std::vector<std::uint32_t>& triangles);

private:
    struct Node
    {
        std::uint32_t i = 0;
        double x = 0.0;
        double y = 0.0;
        Node* prev = nullptr;
        Node* next = nullptr;
        std::uint32_t z = 0;
        Node* prevZ = nullptr;
        Node* nextZ = nullptr;
        bool steiner = false;
    };

    // Bounds of a candidate ear, worked out once for all the points tested against it.
    struct Box
    {
        double minX = 0.0;
        double minY = 0.0;
        double maxX = 0.0;
        double maxY = 0.0;
    };

    Node* linkRing(const std::vector<Vec2>& ring, std::uint32_t first, bool counterClockwise);
    Node* insertNode(std::uint32_t i, const Vec2& p, Node* last);
    static void removeNode(Node* p);
    static Node* filterPoints(Node* start, Node* end = nullptr);

    void clipEars(Node* ear, int pass);
    bool isEar(const Node* ear) const;
    bool isEarHashed(const Node* ear) const;
    Node* cureLocalIntersections(Node* start);
    void splitAndClip(Node* start);
    void emit(const Node* a, const Node* b, const Node* c);

    Node* eliminateHoles(const std::vector<std::vector<Vec2>>& rings, Node* outer);
    Node* eliminateHole(Node* hole, Node* outer);
    static Node* findHoleBridge(const Node* hole, Node* outer);
    Node* splitPolygon(Node* a, Node* b);

    void setupIndex(const std::vector<std::vector<Vec2>>& rings);
    void indexCurve(Node* start) const;
    std::uint32_t zOrder(double x, double y) const;

    static double cross(const Node* a, const Node* b, const Node* c);
    static bool equals(const Node* a, const Node* b);
    static bool pointInTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px,
                                double py);
    static Box boxOf(const Node* a, const Node* b, const Node* c);
    static bool blocksEar(const Node* p, const Node* a, const Node* b, const Node* c, const Box& box);
    static bool intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2);
    static bool intersectsPolygon(const Node* a, const Node* b);
    static bool locallyInside(const Node* a, const Node* b);
    static bool middleInside(const Node* a, const Node* b);
    static bool sectorContainsSector(const Node* m, const Node* p);
    static bool isValidDiagonal(const Node* a, const Node* b);

    std::deque<Node> mNodes;
    std::vector<std::uint32_t>* mTriangles = nullptr;
    bool mHashed = false;
    double mMinX = 0.0;
    double mMinY = 0.0;
    double mInvSize = 0.0;
};

} // namespace geometry
