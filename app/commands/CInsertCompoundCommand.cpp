/*
 * Applies a stored set of values to the model's current board through a CUpdateBoardCommand made
 * for that run. The insert step must have run first and left its board current, because the board
 * is looked up in Do and not at construction. Undo hands over to the same edit.
 */
#include "commands/CInsertCompoundCommand.h"

#include "commands/CUpdateBoardCommand.h"

#include "Model/IModel.h"

CInsertCompoundCommand::CInsertCompoundCommand(eElementChangeSource changeSource, const geometry::Vec3& dimensions,
                                               const geometry::Vec3& location, eDimensionNames thicknessDirection,
                                               eDimensionNames grainDirection, int materialId, std::string name,
                                               std::string notes)
    : m_changeSource(changeSource), m_dimensions(dimensions), m_location(location),
      m_thicknessDirection(thicknessDirection), m_grainDirection(grainDirection), m_materialId(materialId),
      m_name(std::move(name)), m_notes(std::move(notes))
{
}

CInsertCompoundCommand::~CInsertCompoundCommand() = default;

// A fresh edit at every run: after a redo the insert step has made a new board, whose
// values are captured again before the chosen ones are applied.
std::vector<CActionInfo> CInsertCompoundCommand::Do(IModel* model)
{
    // Dropped before the board is looked up, so that a run without a current board leaves Undo
    // nothing to reverse instead of an edit from an earlier run.
    m_edit.reset();
    CBoard* board = model->getCurrentBoard();
    if (!board)
        return {};
    m_edit = std::make_unique<CUpdateBoardCommand>(board);
    m_edit->coordinates = m_location;
    m_edit->dimensions = m_dimensions;
    m_edit->thicknessDirection = m_thicknessDirection;
    m_edit->grainDirection = m_grainDirection;
    m_edit->textureId = m_materialId;
    m_edit->name = m_name;
    m_edit->notes = m_notes;
    m_edit->changeSource = m_changeSource;
    return m_edit->Do(model);
}

std::vector<CActionInfo> CInsertCompoundCommand::Undo(IModel* model)
{
    // Without an edit nothing was changed, so the result is empty.
    return m_edit ? m_edit->Undo(model) : std::vector<CActionInfo>();
}

eElementChangeSource CInsertCompoundCommand::getChangeSource() const { return m_changeSource; }
