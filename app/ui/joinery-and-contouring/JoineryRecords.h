#pragma once

#include <QString>

class CBoard;
class CEdge;
class CJoinery;

// How each joint kind's rows map to a joinery record and back, and the check every joint
// page makes before handing a record over; the one-edge and the multi-edge pages share them.
// L is the edge length, T the board thickness.
namespace JoineryRecords {

// A dimension entry the record lacks reads as 0.
double dimensionAt(const CJoinery& joinery, int index);

// Along the edge (tenon, dado, miter, rabbet): Value A, B, C.
struct Along
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};
Along along(const CJoinery& joinery, double L);
void writeAlong(CJoinery& joinery, const Along& rows);

// Across the thickness: Value 1, 2, 3, and Value Z into or out of the edge.
struct Across
{
    double v1 = 0.0;
    double v2 = 0.0;
    double v3 = 0.0;
    double z = 0.0;
};
// Tenon and tongue: Value 3 is the vertical offset, Value 2 the heigth.
Across tenonAcross(const CJoinery& joinery, double T);
void writeTenonAcross(CJoinery& joinery, const Across& rows);
// Dado: the dimension list is (Value Z, Value 3, Value 1).
Across dadoAcross(const CJoinery& joinery, double T);
void writeDadoAcross(CJoinery& joinery, const Across& rows);

// Miter: Value 1 and the angle of the bevel shown as 90 less the stored angle.
struct Bevel
{
    double value1 = 0.0;
    double angle2 = 0.0;
};
Bevel bevel(const CJoinery& joinery);
void writeBevel(CJoinery& joinery, const Bevel& rows);

// Rabbet: the step's height (Value 1) and what stays under it (Value 2); the record keeps the
// one the side gives.
struct Step
{
    double value1 = 0.0;
    double value2 = 0.0;
    double z = 0.0;
};
// Types other than 10 and 13 leave Value 1 and 2 at 0.
Step step(const CJoinery& joinery, double T);
void writeStep(CJoinery& joinery, const Step& rows, bool storesValue1, double T);

// The page's record taken into the panel's: its kind, sizes and offsets, and whether it sits
// centred along the edge and across the thickness (within 0.0001).
void adopt(CJoinery& joinery, const CJoinery& made, double L, double T);

// The joint must not leave the container that holds the board below its origin; a board
// without the edge refuses every joint. The message names the container.
bool checkWithinContainer(CBoard* board, CEdge* edge, const CJoinery& joinery, QString& message);
// The same for the model's current board and its current edge.
bool checkWithinContainer(const CJoinery& joinery, QString& message);

// Why the preview refused the joint as deforming the board: a joint cut into the board (dado,
// rabbet) whose Value Z reaches the board's extent across the edge (depth) names that bound; any
// other joint gets the plain words. Lengths in the project's units, fractions when imperial.
QString deformedMessage(const CJoinery& joinery, double depth, bool imperial);

} // namespace JoineryRecords
