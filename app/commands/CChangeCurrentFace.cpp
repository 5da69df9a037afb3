#include "commands/CChangeCurrentFace.h"

#include "commands/ActionDetails.h"
#include "Model/IModel.h"

#include "Model/CEdgeMixinCollection.h"
#include "Model/CSurfaceMixinCollection.h"
#include "Model/IEntity.h"

namespace {

// Makes id current in one collection of the board; the previous current id, -1 for none or
// when the board lacks that collection.
template <class Collection>
int makeCurrent(IEntity* board, int id)
{
    auto* faces = dynamic_cast<Collection*>(board);
    if (!faces)
        return -1;
    const int previous = faces->collection().getCurrentId();
    faces->collection().setCurrentId(id);
    return faces->collection().getElemByID(previous) ? previous : -1;
}

} // namespace

CChangeCurrentFace::CChangeCurrentFace(const FaceIdentifier& face) : m_face(face) {}

CChangeCurrentFace* CChangeCurrentFace::create(FaceIdentifier& face)
{
    return new CChangeCurrentFace(face);
}

std::vector<CActionInfo> CChangeCurrentFace::Do(IModel* model)
{
    return exchange(model, false);
}

std::vector<CActionInfo> CChangeCurrentFace::Undo(IModel* model)
{
    return exchange(model, true);
}

eElementChangeSource CChangeCurrentFace::getChangeSource() const
{
    return static_cast<eElementChangeSource>(m_face.faceType);
}

bool CChangeCurrentFace::editModel()
{
    return false;
}

int CChangeCurrentFace::faceId() const
{
    const auto index = static_cast<std::size_t>(m_face.itemCount);
    return index < m_face.ids.size() ? m_face.ids[index] : -1;
}

std::vector<CActionInfo> CChangeCurrentFace::exchange(IModel* model, bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    m_details->setIdentifier(m_face);
    const int id = faceId();
    IEntity* board = nullptr;
    if (id == -1) {
        board = model->getEntityFromId(ItemIdentifier(m_face));
    } else {
        IEntity* face = model->getEntityFromId(m_face);
        board = face ? face->getParent() : nullptr;
    }
    if (!board)
        return {};
    int previous = -1;
    if (m_face.faceType == eEdge) {
        previous = makeCurrent<CEdgeMixinCollection>(board, id);
        makeCurrent<CSurfaceMixinCollection>(board, -1);
    } else {
        previous = makeCurrent<CSurfaceMixinCollection>(board, id);
        makeCurrent<CEdgeMixinCollection>(board, -1);
    }
    if (isUndoable()) {
        m_face.ids.resize(static_cast<std::size_t>(m_face.itemCount));
        m_face.ids.push_back(previous);
        m_face.faceCount = 1;
    }
    m_details->undo = undo;
    m_details->actionType = ActionDetails::eSelectionAction;
    return {CActionInfo(getChangeSource(), m_details)};
}
