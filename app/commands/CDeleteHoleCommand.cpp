/*
 * Deletes a hole from its face and restores it from a snapshot. The work is done by a local
 * subclass that is reached through create, while the public class holds the shared identifier,
 * snapshot and action details. Callers that also want the hole's dimension lines removed go
 * through createWithDimensionLines, which pushes those deletions ahead of the hole's.
 */
#include "commands/CDeleteHoleCommand.h"

#include "commands/AttributeActionDetails.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CollectDeleteDimLineCommands.h"

#include "Model/CHoleMixinCollection.h"
#include "Model/IModel.h"

namespace {

class CDeleteHole : public CDeleteHoleCommand
{
public:
    explicit CDeleteHole(const AttributeIdentifier& hole) : CDeleteHoleCommand(hole) {}

    std::vector<CActionInfo> Do(IModel* model) override
    {
        CHoleMixinCollection* holes = holesOf(model);
        CHole* hole = holes ? holes->getHoleByID(holeId()) : nullptr;
        if (!hole)
            return {};
        m_snapshot.reset(static_cast<CHole*>(hole->clone(true, true)));
        holes->collection().deleteElem(holeId());
        return record(false);
    }

    std::vector<CActionInfo> Undo(IModel* model) override
    {
        CHoleMixinCollection* holes = holesOf(model);
        if (!holes || !m_snapshot)
            return {};
        const int id = holeId();
        auto& collection = holes->collection();
        // A save since the delete removed the row: the hole must be stored anew.
        const bool rowKept = collection.savedDeletedElements().count(id) > 0;
        // The lookup of savedDeletedElements has to come first, as this call empties the pending
        // entry it tests for.
        collection.extractPendingDeletion(id);
        auto* copy = static_cast<CHole*>(m_snapshot->clone(true, rowKept));
        if (holes->insertHole(copy, id) < 0)
            return {};
        // The raw pointer is still good after the insert, as the collection now holds the copy.
        // Reading the identifier back makes the next Do and the action details name the restored
        // hole.
        copy->getIdentifier(&m_identifier);
        return record(true);
    }

    eElementChangeSource getChangeSource() const override
    {
        return static_cast<eElementChangeSource>(m_identifier.attributeType);
    }

private:
    int holeId() const
    {
        // The hole's id follows the item and face ids. With itemCount 3 and faceCount 1 the index
        // is 4, so at least five ids are needed; a shorter list gives -1.
        const auto index = static_cast<std::size_t>(m_identifier.itemCount + m_identifier.faceCount);
        return index < m_identifier.ids.size() ? m_identifier.ids[index] : -1;
    }

    CHoleMixinCollection* holesOf(IModel* model) const
    {
        // Cuts the identifier down to the face that carries the hole. The cast gives null both for
        // a face that is not found and for an entity that holds no holes.
        return dynamic_cast<CHoleMixinCollection*>(model->getEntityFromId(FaceIdentifier(m_identifier)));
    }

    std::vector<CActionInfo> record(bool undo)
    {
        // New details are made at each run, so those handed out earlier keep their own undo flag.
        m_details = std::make_shared<AttributeActionDetails>();
        m_details->actionType = ActionDetails::eDeleteAction;
        m_details->undo = undo;
        m_details->setIdentifier(m_identifier);
        return {CActionInfo(getChangeSource(), m_details)};
    }
};

} // namespace

CDeleteHoleCommand::CDeleteHoleCommand(const AttributeIdentifier& hole) : m_identifier(hole) {}

CDeleteHoleCommand::~CDeleteHoleCommand() = default;

CDeleteHoleCommand* CDeleteHoleCommand::create(const AttributeIdentifier& hole)
{
    return new CDeleteHole(hole);
}

bool CDeleteHoleCommand::createAndExecute(const AttributeIdentifier& hole, eElementChangeSource)
{
    CController* controller = CController::getController();
    return controller->executeCommand(createWithDimensionLines(hole, *controller->accessModel()), nullptr);
}

CNestedCommands* CDeleteHoleCommand::createWithDimensionLines(const AttributeIdentifier& hole, IModel& model)
{
    auto* nested = new CNestedCommands;
    // The lines that measure to the hole go with it, in the same undo step.
    if (auto* found = dynamic_cast<CHole*>(model.getEntityFromId(hole))) {
        CollectDeleteDimLineCommands(found, nested);
        // The hole's own identifier: the lookup also accepts one that names the wrong face kind.
        AttributeIdentifier own;
        found->getIdentifier(&own);
        nested->pushCommand(create(own));
    }
    return nested;
}
