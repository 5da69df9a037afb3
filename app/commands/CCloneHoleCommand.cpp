#include "commands/CCloneHoleCommand.h"

#include "commands/AttributeActionDetails.h"
#include "commands/CController.h"
#include "commands/UniqueObjectName.h"

#include "Model/CBoard.h"
#include "Model/CHoleMixinCollection.h"
#include "Model/IModel.h"

#include <cctype>

namespace {

int holeIdOf(const AttributeIdentifier& identifier)
{
    const auto index = static_cast<std::size_t>(identifier.itemCount + identifier.faceCount);
    return index < identifier.ids.size() ? identifier.ids[index] : -1;
}

// The width the hole's edge profile adds around it.
double contouringAllowance(const CHole& hole)
{
    const CContouring* contouring = hole.contouring();
    return contouring ? 2 * contouring->getOffset() : 0.0;
}

template <class Faces>
bool anyHoleNamed(const Faces& faces, const std::string& name)
{
    for (const auto& face : faces.collection().liveElements()) {
        const auto* holes = dynamic_cast<const CHoleMixinCollection*>(face.second.get());
        if (!holes)
            continue;
        for (const auto& hole : holes->getHoles().liveElements()) {
            if (helpers::namesSimilar(hole.second->getHoleName(), name))
                return true;
        }
    }
    return false;
}

bool nameFree(const CBoard& board, const std::string& name)
{
    return !anyHoleNamed(static_cast<const CSurfaceMixinCollection&>(board), name)
           && !anyHoleNamed(static_cast<const CEdgeMixinCollection&>(board), name);
}

// A character that stands between a name and its number, and gives way to the space of the
// numbering: "Bore_7" counts on as "Bore 8". A letter belongs to the name ("H1" gives "H2").
bool isNumberSeparator(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && !std::isalnum(byte);
}

// The wanted name when free, else the next free number after it: "Bore_Cloned" gives
// "Bore_Cloned 2", "Bore 7" and "Bore_7" give "Bore 8", "Bore7" gives "Bore8", "12" gives "13".
std::string uniqueHoleName(const CBoard& board, const std::string& wanted)
{
    if (nameFree(board, wanted))
        return wanted;
    // Longer runs of digits than a long long holds are counted as text.
    constexpr std::size_t kMaxCountedDigits = 17;
    std::size_t digits = wanted.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(wanted[digits - 1])))
        --digits;
    std::string prefix = wanted + " ";
    long long number = 1;
    if (digits < wanted.size() && wanted.size() - digits <= kMaxCountedDigits) {
        number = std::stoll(wanted.substr(digits));
        if (digits == 0)
            prefix.clear();
        else if (isNumberSeparator(wanted[digits - 1]))
            prefix = wanted.substr(0, digits - 1) + " ";
        else
            prefix = wanted.substr(0, digits);
    }
    for (;;) {
        const std::string candidate = prefix + std::to_string(++number);
        if (nameFree(board, candidate))
            return candidate;
    }
}

class CCloneHole : public CCloneHoleCommand
{
public:
    using CCloneHoleCommand::CCloneHoleCommand;

    std::vector<CActionInfo> Do(IModel* model) override { return ValuesExchange(model, false); }
    std::vector<CActionInfo> Undo(IModel* model) override { return ValuesExchange(model, true); }
    eElementChangeSource getChangeSource() const override
    {
        return static_cast<eElementChangeSource>(m_hole.attributeType);
    }

private:
    std::vector<CActionInfo> ValuesExchange(IModel* model, bool undo)
    {
        auto* holes = dynamic_cast<CHoleMixinCollection*>(model->getEntityFromId(FaceIdentifier(m_hole)));
        if (!holes)
            return {};
        if (undo) {
            if (!holes->getHoleByID(holeIdOf(m_copy)))
                return {};
            holes->collection().deleteElem(holeIdOf(m_copy));
            return record(true);
        }
        const CHole* source = holes->getHoleByID(holeIdOf(m_hole));
        if (!source)
            return {};
        auto* copy = static_cast<CHole*>(source->clone(true, false));
        const std::string wanted = m_name.empty() ? source->getHoleName() + "_Cloned" : m_name;
        const auto* board = dynamic_cast<const CBoard*>(model->getEntityFromId(ItemIdentifier(m_hole)));
        copy->setHoleName(board ? uniqueHoleName(*board, wanted) : wanted);
        copy->setCoordinates(m_position);
        const int copyId = holeIdOf(m_copy);
        if (copyId >= 0)
            holes->collection().discardPendingDeletion(copyId);
        if (holes->insertHole(copy, copyId) < 0)
            return {};
        copy->getIdentifier(&m_copy);
        return record(false);
    }

    std::vector<CActionInfo> record(bool undo)
    {
        m_details = std::make_shared<AttributeActionDetails>();
        m_details->actionType = ActionDetails::eCloneAction;
        m_details->undo = undo;
        m_details->setIdentifier(m_copy);
        return {CActionInfo(getChangeSource(), m_details)};
    }
};

} // namespace

CCloneHoleCommand::CCloneHoleCommand(const AttributeIdentifier& hole, const geometry::Vec3& position,
                                     const std::string& name)
    : m_hole(hole), m_position(position), m_name(name)
{
    m_copy.type = -1;
}

CCloneHoleCommand::~CCloneHoleCommand() = default;

CCloneHoleCommand* CCloneHoleCommand::create(const AttributeIdentifier& hole)
{
    geometry::Vec3 position;
    const auto* source = dynamic_cast<const CHole*>(CController::getController()->accessModel()->getEntityFromId(hole));
    if (source) {
        const double size = source->getHoleRounded() ? source->getDiameter() : source->getDimensions().y;
        position = source->getCoordinates();
        position.y += size + 0.5 + contouringAllowance(*source);
    }
    return new CCloneHole(hole, position, "");
}

CCloneHoleCommand* CCloneHoleCommand::create(const AttributeIdentifier& hole, const geometry::Vec3& position,
                                             const std::string& name)
{
    return new CCloneHole(hole, position, name);
}
