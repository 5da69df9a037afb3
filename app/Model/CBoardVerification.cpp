#include "Model/CBoard.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IBoardRenderSide.h"
#include "Model/ModelEnvironment.h"
#include "Model/RotationUtils.h"
#include "Model/eHierarchyLevelType.h"
#include "Utils/EditLimits.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

CBoard::HoleCheck CBoard::s_holeCheck = nullptr;

namespace {

constexpr std::size_t kMaxNameLength = EditLimits::kMaxBoardNameBytes;

const char* containerWord(eElementChangeSource source)
{
    switch (source) {
    case eBoardInAssembly: return "Assembly";
    case eBoardInDoor: return "Door";
    case eBoardInDrawer: return "Drawer";
    case eBoardInHardware:
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer: return "Hardware";
    default: throw std::logic_error("Invalid parent element type specified!");
    }
}


std::string tr(const char* text)
{
    return QCoreApplication::translate("CBoard", text).toStdString();
}

std::string contouringMessage(int type)
{
    switch (type) {
    case eContouringRoundOver:
    case eContouringCove:
    case eContouringRoundOverWitt:
        return tr("Parameter R is incorrectly set-up for zero (depth of Contouring is equal to zero in this case.");
    case eContouringChamfer:
        return tr("Angle parameter A is incorrectly set-up or V1 is set-up for V (depth of Contouring is equal to "
                  "zero in this case.");
    case eContouringVGroove:
        return tr("Angle parameter A is incorrectly set-up or V1 + V2 is set-up for V (depth of Contouring is equal "
                  "to zero in this case.");
    case eContouringRoman:
        return tr("Parameters R1, R2 and H2 are incorrectly set-up for zero (depth of Contouring is equal to zero "
                  "in this case.");
    default: return std::string();
    }
}

// Joinery kinds that may run past their edge.
bool mayOverhangEdge(int type)
{
    return type == eJoineryTenon || type == eJoineryTongueAndGroove || type == eJoineryDado
           || (type >= eJoineryRabbet && type <= eJoineryRabbetFlipped);
}

// Later copies of a message go; the first of each stays where it was.
void removeDuplicates(std::list<std::string>& messages)
{
    std::list<std::string> kept;
    for (const std::string& message : messages) {
        if (std::find(kept.begin(), kept.end(), message) == kept.end())
            kept.push_back(message);
    }
    messages.swap(kept);
}

} // namespace

// The container a joinery or edging message names, by the level being edited.
std::string CBoard::containerLevelWord()
{
    switch (ModelEnvironment::currentLevel()) {
    case eBoardInDoorLevel: return "door";
    case eBoardInHardwareInDoorLevel: return "door hardware";
    case eBoardInDrawerLevel: return "drawer";
    case eBoardInHardwareInDrawerLevel: return "drawer hardware";
    case eBoardInHardwareLevel: return "hardware";
    default: return "assembly";
    }
}

void CBoard::setHoleCheck(HoleCheck check)
{
    s_holeCheck = check;
}

bool CBoard::Verify(IEntity* parent, ICommand*, eElementChangeSource source, std::list<std::string>& messages,
                    geometry::Vec3* requiredContainerSize)
{
    const char* word = containerWord(source);
    const geometry::Vec3 C = parent ? parent->getDimensions() : geometry::Vec3{};
    bool valid = true;
    if (!CModelVerificationRoutines::fitsContainer(RotationUtils::getAxisAlignedBox(this), C,
                                                   requiredContainerSize)) {
        valid = requiredContainerSize != nullptr;
        messages.push_back("Board \"" + getName() + "\" does not fit into the boundary of the current " + word + ".");
    }
    valid = verifyEdgeTreatments(C, requiredContainerSize, messages) && valid;
    if (valid && s_renderSide)
        valid = s_renderSide->verifyOutline(*this, messages);
    if (valid && hasHoles() && s_holeCheck) {
        std::string text;
        if (!s_holeCheck(*this, text)) {
            messages.push_back(text);
            valid = false;
        }
    }
    if (valid && getName().size() > kMaxNameLength) {
        messages.push_back("Board name is larger that 150 characters.");
        valid = false;
    }
    removeDuplicates(messages);
    return valid;
}

// Every edge's contouring, joinery and band edging against the edge and the container; all
// edges are checked even after a failure.
bool CBoard::verifyEdgeTreatments(const geometry::Vec3& container, geometry::Vec3* requiredContainerSize,
                                  std::list<std::string>& messages)
{
    const eDimensionNames T = getBoardThicknessDirection();
    const geometry::Vec3 D = getDimensionsIncludingTrimmedEdges();
    const double tolerance = CModelVerificationRoutines::kLengthTolerance;
    bool valid = true;
    const auto fail = [&](std::string message) {
        messages.push_back(std::move(message));
        valid = false;
    };
    for (CEdge* edge : edgesInOrder()) {
        const float L = static_cast<float>(geometry::length(edge->getDirection()));
        if (CContouring* contouring = edge->hasContouring() ? edge->contouring() : nullptr) {
            const int type = contouring->getContouringType();
            if (!CModelVerificationRoutines::verifyContouring(static_cast<eContouringType>(type),
                                                              contouring->getDimension(), T, &D,
                                                              contouring->getIsFlippedX(), contouring->getIsFlippedY()))
                fail(contouringMessage(type));
            else if (contouring->getOffset() + contouring->getLenght() - L > tolerance)
                fail(tr("Horizontal offset or length of contouring (or their sum) are bigger than length of the "
                        "selected edge."));
        }
        CJoinery* joinery = edge->joinery();
        if (joinery && joinery->getJoineryType() != eJoineryNone) {
            const int type = joinery->getJoineryType();
            if (!CModelVerificationRoutines::verifyJoinery(static_cast<eJoineryType>(type), joinery->getDimension(), T,
                                                           joinery->getHeigth(), joinery->getLenght(), &D))
                fail("Joinery Parameters are incorrectly set-up. Please, check parameters Depth/Lengthen By (or "
                     "Angle A) to be different from zero.");
            else if (!CModelVerificationRoutines::checkJoineryBoundaries(this, edge, joinery, &container,
                                                                         requiredContainerSize))
                fail("Joinery is outside the " + containerLevelWord() + ". Please provide another coordinate.");
            else if (joinery->getOffset() + joinery->getLenght() - L > tolerance && !mayOverhangEdge(type))
                fail("Horizontal offset or length of joinery (or their sum) are bigger than length of the selected "
                     "edge.");
        }
        const CEdging* edging = edge->edging();
        if (edging && edging->getMaterialId() != 0 && edging->getShortensBy() > 0.0
            && !CModelVerificationRoutines::checkEdgingBoundaries(this, edge, edging, &container,
                                                                  requiredContainerSize))
            fail("Edging is outside the " + containerLevelWord() + ". Please provide another coordinate.");
    }
    return valid;
}
