#include "commands/CopyBoardToContainerCommand.h"

#include "commands/CInsertObjectCommand.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"

CopyBoardToContainerCommand::CopyBoardToContainerCommand(const ItemIdentifier& board,
                                                         const ItemIdentifier& container)
    : m_board(board), m_container(container)
{
}

CopyBoardToContainerCommand::~CopyBoardToContainerCommand() = default;

std::vector<CActionInfo> CopyBoardToContainerCommand::Do(IModel* model)
{
    // A redo inserts the same copy again under its model id, so that later commands in the
    // history that name it still find it.
    if (m_insert)
        return m_insert->Do(model);
    auto* source = dynamic_cast<CBoard*>(model->getEntityFromId(m_board));
    IEntity* container = model->getEntityFromId(m_container);
    if (!source || !container || m_container.ids.empty())
        return {};
    std::unique_ptr<CBoard> copy(dynamic_cast<CBoard*>(source->clone(true, false)));
    if (!copy)
        return {};
    copy->setParent(container);
    copy->setParentId(m_container.ids.back());
    // No container is 0, stored as NULL; the save fills in the new container's id.
    copy->setAssemblyId(0);
    copy->setDoorId(0);
    copy->setDrawerId(0);
    copy->setHardwareId(0);
    // The copy keeps the source's name, made unique among the target's boards; a redo keeps
    // the name the first run gave.
    m_insert = std::make_unique<CInsertObjectCommand>(copy->getType(), source->getName(), copy.get(), m_container,
                                                      false);
    return m_insert->Do(model);
}

std::vector<CActionInfo> CopyBoardToContainerCommand::Undo(IModel* model)
{
    return m_insert ? m_insert->Undo(model) : std::vector<CActionInfo>();
}

eElementChangeSource CopyBoardToContainerCommand::getChangeSource() const { return eMaterials; }

bool CopyBoardToContainerCommand::editModel() { return true; }
