/*
 * Inserts clones of a prototype hole into the hole collection of one face and deletes them by
 * model id on undo. The public class holds the state and the factory, while the local subclass
 * does the work. The prototype itself never enters the model, so it can be cloned again for each
 * redo.
 */
#include "commands/CInsertHoleCommand.h"

#include "commands/AttributeActionDetails.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CHoleMixinCollection.h"
#include "Model/IModel.h"

namespace {

class CInsertHole : public CInsertHoleCommand
{
public:
    CInsertHole(const FaceIdentifier& face, CHole* hole) : CInsertHoleCommand(face, hole) {}

    std::vector<CActionInfo> Do(IModel* model) override
    {
        // New details for each run keep records returned earlier from changing along with this
        // one.
        newDetails();
        CHoleMixinCollection* holes = holesOf(model);
        if (!holes || !m_prototype)
            return {};
        auto* copy = static_cast<CHole*>(m_prototype->clone(true, false));
        // The hole set aside by the last undo has the id that the fresh copy is about to take, so
        // it is dropped first.
        if (m_modelId >= 0)
            holes->collection().discardPendingDeletion(m_modelId);
        const int id = holes->insertHole(copy, m_modelId);
        if (id < 0)
            return {};
        // Stored only after a successful insert; a negative value thus means that no run has
        // succeeded yet.
        m_modelId = id;
        return record(*copy, false);
    }

    std::vector<CActionInfo> Undo(IModel* model) override
    {
        newDetails();
        CHoleMixinCollection* holes = holesOf(model);
        CHole* hole = holes ? holes->getHoleByID(m_modelId) : nullptr;
        if (!hole)
            return {};
        // The record reads its identifier from the hole, so it must be built before the hole is
        // deleted.
        std::vector<CActionInfo> records = record(*hole, true);
        holes->collection().deleteElem(m_modelId);
        return records;
    }

    eElementChangeSource getChangeSource() const override
    {
        // Any face type other than eEdge counts as a surface.
        return m_face.faceType == eEdge ? eHoleInEdge : eHoleInSurface;
    }

private:
    void newDetails() { m_details = std::make_shared<AttributeActionDetails>(); }

    CHoleMixinCollection* holesOf(IModel* model) const
    {
        // Gives null when the face is not found or its entity holds no holes; Do and Undo then
        // return no records.
        return dynamic_cast<CHoleMixinCollection*>(model->getEntityFromId(m_face));
    }

    std::vector<CActionInfo> record(const CHole& hole, bool undo)
    {
        AttributeIdentifier identifier;
        hole.getIdentifier(&identifier);
        m_details->setIdentifier(identifier);
        m_details->actionType = ActionDetails::eInsertAction;
        m_details->undo = undo;
        return {CActionInfo(getChangeSource(), m_details)};
    }
};

} // namespace

CInsertHoleCommand::CInsertHoleCommand(const FaceIdentifier& face, CHole* hole) : m_face(face), m_prototype(hole) {}

CInsertHoleCommand::~CInsertHoleCommand() = default;

CInsertHoleCommand* CInsertHoleCommand::create(const FaceIdentifier& face, CHole* hole)
{
    return new CInsertHole(face, hole);
}
