#include "commands/CUpdateHoleCommand.h"

#include "commands/AttributeActionDetails.h"

#include "Model/CHole.h"
#include "Model/IModel.h"

namespace {

class CUpdateHole : public CUpdateHoleCommand
{
public:
    CUpdateHole(const AttributeIdentifier& hole, CHole* edited) : CUpdateHoleCommand(hole, edited) {}

    std::vector<CActionInfo> Do(IModel* model) override { return ValuesExchange(model, false); }
    std::vector<CActionInfo> Undo(IModel* model) override { return ValuesExchange(model, true); }

    eElementChangeSource getChangeSource() const override
    {
        return static_cast<eElementChangeSource>(m_identifier.attributeType);
    }

private:
    std::vector<CActionInfo> ValuesExchange(IModel* model, bool undo)
    {
        if (auto* live = dynamic_cast<CHole*>(model->getEntityFromId(m_identifier)); live && m_held)
            exchange(*live);
        m_details = std::make_shared<AttributeActionDetails>();
        m_details->actionType = ActionDetails::eUpdateAction;
        m_details->undo = undo;
        m_details->setIdentifier(m_identifier);
        return {CActionInfo(getChangeSource(), m_details)};
    }

    void exchange(CHole& live)
    {
        std::unique_ptr<CHole> previous = snapshot(live);
        live = *m_held;
        // The hole's place in the model is not part of its values.
        live.setId(previous->getId());
        live.setModelId(previous->modelId());
        live.setParent(previous->getParent());
        live.setContouring(takeContouring(*m_held, previous->contouring()));
        m_held = std::move(previous);
    }

    // The live hole's values with every database id kept, so that the values put back later
    // update the hole's stored rows instead of adding new ones.
    static std::unique_ptr<CHole> snapshot(const CHole& live)
    {
        std::unique_ptr<CHole> copy(static_cast<CHole*>(live.clone(true, true)));
        copy->setModelId(live.modelId());
        copy->setParent(live.getParent());
        return copy;
    }

    // The contouring for the live hole; it stands in the stored row of the one it replaces,
    // which would otherwise be left behind with nothing referring to it.
    static CContouring* takeContouring(CHole& held, const CContouring* replaced)
    {
        CContouring* source = held.contouring();
        auto* contouring = source ? static_cast<CContouring*>(source->clone(true, true)) : nullptr;
        held.setContouring(nullptr);
        if (contouring && replaced && replaced->getId() != 0)
            contouring->setId(replaced->getId());
        return contouring;
    }
};

} // namespace

CUpdateHoleCommand::CUpdateHoleCommand(const AttributeIdentifier& hole, CHole* edited)
    : m_identifier(hole), m_held(edited)
{
}

CUpdateHoleCommand::~CUpdateHoleCommand() = default;

CUpdateHoleCommand* CUpdateHoleCommand::create(const AttributeIdentifier& hole, CHole* edited)
{
    return new CUpdateHole(hole, edited);
}
