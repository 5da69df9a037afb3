/*
 * Translates between the values a joint page shows and the fields of a joinery record, one read
 * and write pair per joint kind. A record keeps part of the rows, and the readers derive the rest
 * from the edge length or board thickness, clamped at zero. Each pair must agree on the order of
 * the dimension list, where entry 0 is Value Z except for the miter. The remaining functions check
 * a finished record against the container, explain a refused preview and copy a page's record into
 * the panel's.
 */
#include "JoineryRecords.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CJoinery.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IModel.h"
#include "Model/eJoineryType.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CController.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace JoineryRecords {

namespace {
constexpr double kRightAngle = 90.0;
constexpr double kCentringTolerance = 0.0001;
const char* const kNoEdgeMessage = "Unknown joinery error. No currEdge or edgeId. Click on edge (green face)";
const char* const kOutsideMessage = "Joinery is outside the %1. Please provide another length";
const char* const kDeformedMessage = "Action cannot be applied because joinery would be deformed.";
// The bound goes in as %1 and the joint's own Value Z as %2; the arg call in deformedMessage
// follows this order.
const char* const kDeformedPastMessage =
    "Action cannot be applied because joinery would be deformed: Value Z must be less than %1, the board's size "
    "across this edge; it is %2.";
// A cut this close to the board's far side leaves no board: it counts as reaching it.
constexpr double kDepthTolerance = 0.0001;

double atLeastZero(double value)
{
    return std::max(0.0, value);
}
} // namespace

// The upper end of the list is checked, so index must not be negative.
double dimensionAt(const CJoinery& joinery, int index)
{
    const std::vector<double> dimension = joinery.getDimension();
    return index < static_cast<int>(dimension.size()) ? dimension[static_cast<std::size_t>(index)] : 0.0;
}

// Value C is what the joint leaves of the edge: length 10, offset 2 and joint 5 give 3. If the
// joint runs past the end, C is 0 and the three rows exceed L, which a page's sum check can then
// detect.
Along along(const CJoinery& joinery, double L)
{
    return {joinery.getOffset(), joinery.getLenght(), atLeastZero(L - joinery.getOffset() - joinery.getLenght())};
}

void writeAlong(CJoinery& joinery, const Along& rows)
{
    joinery.setLenght(rows.b);
    joinery.setOffset(rows.a);
}

// Value 1 is derived: thickness 0.75 with offset 0.25 and heigth 0.25 leaves 0.25. It is not
// written back by writeTenonAcross.
Across tenonAcross(const CJoinery& joinery, double T)
{
    return {atLeastZero(T - joinery.getVOffset() - joinery.getHeigth()), joinery.getHeigth(), joinery.getVOffset(),
            dimensionAt(joinery, 0)};
}

void writeTenonAcross(CJoinery& joinery, const Across& rows)
{
    joinery.setHeigth(rows.v2);
    joinery.setVOffset(rows.v3);
    joinery.setDimension({rows.z});
}

Across dadoAcross(const CJoinery& joinery, double T)
{
    const double value3 = dimensionAt(joinery, 1);
    const double value1 = joinery.getDimension().size() > 2 ? dimensionAt(joinery, 2) : value3;
    return {value1, atLeastZero(T - value1 - value3), value3, dimensionAt(joinery, 0)};
}

// dadoAcross reads the dimension list alone; heigth and offset are written as well, and adopt uses
// them to tell whether the joint is centred.
void writeDadoAcross(CJoinery& joinery, const Across& rows)
{
    joinery.setHeigth(rows.v2);
    joinery.setVOffset(rows.v3);
    joinery.setDimension({rows.z, rows.v3, rows.v1});
}

// A stored angle of 60 is shown as 30. One above 90 is shown as 0, and writing that back stores
// 90.
Bevel bevel(const CJoinery& joinery)
{
    return {dimensionAt(joinery, 0), atLeastZero(kRightAngle - dimensionAt(joinery, 1))};
}

void writeBevel(CJoinery& joinery, const Bevel& rows)
{
    joinery.setDimension({rows.value1, kRightAngle - rows.angle2});
}

// The type decides which value the stored entry is. With T 0.75 and 0.25 stored, a rabbet gives
// Value 1 0.25 and Value 2 0.5; a flipped one gives them the other way round.
Step step(const CJoinery& joinery, double T)
{
    const double stored = dimensionAt(joinery, 1);
    Step rows;
    rows.z = dimensionAt(joinery, 0);
    if (joinery.getJoineryType() == eJoineryRabbet) {
        rows.value1 = stored;
        rows.value2 = atLeastZero(T - stored);
    } else if (joinery.getJoineryType() == eJoineryRabbetFlipped) {
        rows.value2 = stored;
        rows.value1 = atLeastZero(T - stored);
    }
    return rows;
}

// For step() to read back the same rows, storesValue1 must be true for eJoineryRabbet and false
// for eJoineryRabbetFlipped.
void writeStep(CJoinery& joinery, const Step& rows, bool storesValue1, double T)
{
    joinery.setDimension({rows.z, storesValue1 ? rows.value1 : rows.value2});
    // The joint is recorded as spanning the whole thickness, so adopt finds it centred across it.
    joinery.setVOffset(0.0);
    joinery.setHeigth(T);
}

bool checkWithinContainer(CBoard* board, CEdge* edge, const CJoinery& joinery, QString& message)
{
    if (!board || !edge) {
        message = QString::fromLatin1(kNoEdgeMessage);
        return false;
    }
    const IEntity* container = board->getParent();
    // A board without a parent is checked against a default-constructed size.
    const geometry::Vec3 size = container ? container->getDimensions() : geometry::Vec3{};
    // Only a joint below the container's origin is refused here; one beyond its far sides
    // grows the container when the command runs.
    geometry::Vec3 grown;
    if (CModelVerificationRoutines::checkJoineryBoundaries(board, edge, &joinery, &size, &grown))
        return true;
    message = QString::fromLatin1(kOutsideMessage).arg(QString::fromStdString(CBoard::containerLevelWord()));
    return false;
}

// A missing model or board leaves edge null and ends in the same no-edge message.
bool checkWithinContainer(const CJoinery& joinery, QString& message)
{
    IModel* model = CController::getController()->accessModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    int edgeId = -1;
    CEdge* edge = board ? board->getCurrentEdge(edgeId) : nullptr;
    return checkWithinContainer(board, edge, joinery, message);
}

QString deformedMessage(const CJoinery& joinery, double depth, bool imperial)
{
    const double z = dimensionAt(joinery, 0);
    const bool cutInto =
        CModelVerificationRoutines::isInnerJoineryType(static_cast<eJoineryType>(joinery.getJoineryType()));
    // The bound is named when the cut reaches it: at depth 3, a Value Z of 3 does and 2.5 does
    // not. A depth of 0 or less gives no usable bound, so the plain text is returned.
    if (!cutInto || depth <= 0.0 || z < depth - kDepthTolerance)
        return QCoreApplication::translate("JoineryRecords", kDeformedMessage);
    return QCoreApplication::translate("JoineryRecords", kDeformedPastMessage)
        .arg(FractionSpinBox::s_textFromValue(depth, imperial), FractionSpinBox::s_textFromValue(z, imperial));
}

// Other fields of the panel's record stay as they are. Centring compares half the leftover with
// the offset: L 10 and length 4 leave 3 on each side, so an offset of 3 is centred.
void adopt(CJoinery& joinery, const CJoinery& made, double L, double T)
{
    joinery.setJoineryType(made.getJoineryType());
    joinery.setDimension(made.getDimension());
    joinery.setOffset(made.getOffset());
    joinery.setLenght(made.getLenght());
    joinery.setVOffset(made.getVOffset());
    joinery.setHeigth(made.getHeigth());
    joinery.setIsHCentered(std::abs((L - joinery.getLenght()) * 0.5 - joinery.getOffset()) < kCentringTolerance);
    joinery.setIsVCentered(std::abs((T - joinery.getHeigth()) * 0.5 - joinery.getVOffset()) < kCentringTolerance);
}

} // namespace JoineryRecords
