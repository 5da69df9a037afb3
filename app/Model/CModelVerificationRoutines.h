#pragma once

#include "Model/eContouringType.h"
#include "Model/eDimensionNames.h"
#include "Model/eJoineryType.h"

#include "Edge.h"
#include "Vec3.h"

#include <OgreAxisAlignedBox.h>

#include <array>
#include <list>
#include <string>
#include <utility>
#include <vector>

template <class T>
class EntityCollection;
class CAssembly;
class CBoard;
class CContouring;
class CDoor;
class CDrawer;
class CEdge;
class CEdging;
class CHardware;
class CJoinery;
class CProject;
class IAssembly;
class IBoard;
class IDoor;
class IDrawer;
class IEntity;
class IHardware;
class IWall;
class QString;

// A point or size of three doubles, or the empty result of a box search.
struct dim_coordinates
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool empty = false;
};

// A render edge profile: its type and up to three parameters in each of three arrays.
// Entries past a count are zero, so the renderer's validation may read all of them.
struct ProfileParams
{
    render::Edge::EdgeType type = render::Edge::eNoProfile;
    std::array<float, 3> a1{};
    std::array<float, 3> a2{};
    std::array<float, 3> a3{};
    int count1 = 0;
    int count2 = 0;
    int count3 = 0;
};

// The joinery shape the renderer draws for an outer joinery.
struct JoineryParams
{
    int type = 0;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

// The checks the entities' verification shares: do contents stay inside their container, do
// edge treatments fit their edge, and the conversions of treatments into render profiles.
class CModelVerificationRoutines
{
public:
    // Containment tolerance of every box check.
    static constexpr double kBoundsTolerance = 0.001;
    // Tolerance of lengths and offsets against an edge, and of sizes against zero.
    static constexpr double kLengthTolerance = 0.0001;

    static bool verifyProjectBoundaries(CProject* project);
    static bool verifyAssemblyBoundaries(CAssembly* assembly);
    static bool verifyBoardBoundaries(CAssembly* container, CBoard* board);
    static bool verifyDoorBoundaries(CDoor* door);
    static bool verifyDrawerBoundaries(CDrawer* drawer);
    static bool verifyHardwareBoundaries(CHardware* hardware);
    static bool verifyWallAssemblyIntersection(const CAssembly* assembly, const std::vector<IWall*>& walls,
                                               double wallThickness);
    static bool verifyDimLoc(const geometry::Vec3* location, const geometry::Vec3* dimensions,
                             const geometry::Vec3* containerDimensions, geometry::Vec3* requiredSize);

    // The box of an entity turned by its angles and placed at its coordinates, in the
    // engine's axis order (depth, width, height); a null box when its size or place is unusable.
    static Ogre::AxisAlignedBox rotatedBox(const IEntity& entity);
    // Does a box in the engine's axis order lie in a container of these model dimensions?
    // When not and requiredSize is given, it receives the container size that would hold it;
    // a null or infinite box lies in none and leaves requiredSize alone.
    static bool fitsContainer(const Ogre::AxisAlignedBox& box, const geometry::Vec3& containerSize,
                              geometry::Vec3* requiredSize);

    // The placement check of a container kind: its turned box in its container. When it sticks
    // out, "<kind> \"<name>\" does not fit into the boundary of the current <container>." is
    // appended; the answer is false only when no required size is asked for.
    static bool checkPlacement(const IEntity& entity, const geometry::Vec3& containerSize, const std::string& kind,
                               const std::string& container, std::list<std::string>& messages,
                               geometry::Vec3* requiredSize);

    static bool checkJoineryBoundaries(CBoard* board, CEdge* edge, const CJoinery* joinery,
                                       const geometry::Vec3* container, geometry::Vec3* requiredSize);
    static bool checkJoineryBoundariesByTopBottom(const Ogre::Vector2& lower, const Ogre::Vector2& upper,
                                                  const geometry::Vec3* boardCoordinates,
                                                  const geometry::Vec3* container, geometry::Vec3* requiredSize);
    static bool checkJoineryBoundariesByLeftRight(const Ogre::Vector2& lower, const Ogre::Vector2& upper,
                                                  const geometry::Vec3* boardCoordinates,
                                                  const geometry::Vec3* container, geometry::Vec3* requiredSize);
    static bool checkJoineryBoundariesByBackFront(const Ogre::Vector2& lower, const Ogre::Vector2& upper,
                                                  const geometry::Vec3* boardCoordinates,
                                                  const geometry::Vec3* container, geometry::Vec3* requiredSize);
    static bool checkJoineryWithinBoard(CJoinery* joinery, double edgeLength, double edgeHeight, QString& message);
    static bool checkContouringWithinBoard(CContouring* contouring, double edgeLength, QString& message);
    static bool checkHoleContouring(CContouring* contouring, double depth, std::list<std::string>& messages);
    static bool checkEdgingBoundaries(CBoard* board, CEdge* edge, const CEdging* edging,
                                      const geometry::Vec3* container, geometry::Vec3* requiredSize);

    static bool verifyContouring(eContouringType type, std::vector<double> parameters, eDimensionNames thicknessAxis,
                                 const geometry::Vec3* boardDimensions, bool flippedX, bool flippedY);
    static bool verifyJoinery(eJoineryType type, std::vector<double> parameters, eDimensionNames thicknessAxis,
                              double v, double w, const geometry::Vec3* boardDimensions);

    static void convertContouringParams(eContouringType type, std::vector<double> parameters, ProfileParams& out,
                                        bool flippedX, bool flippedY);
    static bool convertInnerJoineryContouringParams(const CJoinery* joinery, ProfileParams& out, bool& flipped,
                                                    bool& secondFlag, double edgeHeight,
                                                    std::list<std::string>* messages);
    static bool convertJoineryParams(eJoineryType type, std::vector<double> parameters, JoineryParams& out);
    static bool isInnerJoineryType(eJoineryType type);
    static bool isOuterJoineryType(eJoineryType type);

    // A band edging's drawing profile; null when the edge length or shortens-by is 0. The
    // caller owns it.
    static CContouring* createEdgingContouring(double thickness, double edgeLength, double shortensBy);
    static CContouring* createEdgingContouring(CBoard* board, CEdge* edge, const CEdging* edging);
};

// The smallest and largest corner of the turned boxes of the live elements (engine axis order).
std::pair<dim_coordinates, dim_coordinates> getMinMaxDimensions(EntityCollection<IDoor>* doors,
                                                                EntityCollection<IHardware>* hardware,
                                                                EntityCollection<IDrawer>* drawers,
                                                                EntityCollection<IBoard>* boards,
                                                                EntityCollection<IAssembly>* assemblies);
std::pair<dim_coordinates, dim_coordinates> findMinMax(const std::vector<dim_coordinates>& dimensions,
                                                       const std::vector<dim_coordinates>& coordinates);
