#include "commands/CChangeCurrentAttribute.h"

#include "commands/AttributeActionDetails.h"
#include "commands/CActionInfo.h"
#include "Model/IModel.h"

#include "Model/CHoleMixinCollection.h"
#include "Model/IEntity.h"

namespace {

// Swaps the face's current hole with the stored one. A stored hole id of -1 (no hole was
// current) clears the current hole, so undoing the first pick of a face restores "none".
class CChangeCurrentHole : public CChangeCurrentAttribute
{
public:
    explicit CChangeCurrentHole(const AttributeIdentifier& hole) : CChangeCurrentAttribute(hole) {}

    std::vector<CActionInfo> Do(IModel* model) override { return exchange(model, false); }
    std::vector<CActionInfo> Undo(IModel* model) override { return exchange(model, true); }
    eElementChangeSource getChangeSource() const override
    {
        return static_cast<eElementChangeSource>(m_hole.attributeType);
    }

private:
    std::size_t holeIndex() const { return static_cast<std::size_t>(m_hole.itemCount + m_hole.faceCount); }

    int holeId() const { return holeIndex() < m_hole.ids.size() ? m_hole.ids[holeIndex()] : -1; }

    std::vector<CActionInfo> exchange(IModel* model, bool undo)
    {
        m_details = std::make_shared<AttributeActionDetails>();
        m_details->setIdentifier(m_hole);
        auto* holes = dynamic_cast<CHoleMixinCollection*>(model->getEntityFromId(FaceIdentifier(m_hole)));
        if (holes) {
            auto& collection = holes->collection();
            const int previous = collection.getElemByID(collection.getCurrentId()) ? collection.getCurrentId() : -1;
            const int id = holeId();
            if (id == -1 || collection.getElemByID(id))
                collection.setCurrentId(id);
            m_hole.ids.resize(holeIndex());
            m_hole.ids.push_back(previous);
        }
        m_details->undo = undo;
        m_details->actionType = ActionDetails::eSelectionAction;
        return {CActionInfo(getChangeSource(), m_details)};
    }
};

} // namespace

CChangeCurrentAttribute::CChangeCurrentAttribute(const AttributeIdentifier& hole) : m_hole(hole) {}

CChangeCurrentAttribute* CChangeCurrentAttribute::create(const AttributeIdentifier& hole)
{
    return new CChangeCurrentHole(hole);
}

bool CChangeCurrentAttribute::editModel()
{
    return false;
}
