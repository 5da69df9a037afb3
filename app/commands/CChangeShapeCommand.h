#pragma once

#include "commands/BoardActionDataDoUndo.h"
#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include <memory>
#include <vector>

class CBoard;
class CControlPoint;

// Brings the current board's outline (control points and edges) into the state the shape
// editor shows after one gesture; undo and redo move it back and forth over the edits.
class CChangeShapeCommand : public ICommand
{
public:
    // Takes ownership of savedBoard (may be null), the outline a restore edit goes back to.
    static CChangeShapeCommand* create(IModel* model, const std::vector<BoardActionData>& edits, CBoard* savedBoard);
    ~CChangeShapeCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);
    void performAction(IModel* model, bool undo);
    void modifyPoint(IModel* model, bool undo);
    void insertPoint(IModel* model, bool undo);
    void deletePoint(IModel* model, bool undo);
    void insertCurvePoint(IModel* model, bool undo);
    void edgeToSegmentOrCurve(IModel* model, bool undo);
    void pointToCurve(IModel* model, bool undo);
    void convertToOval(IModel* model, bool undo);
    void restoreBoard(IModel* model, bool undo);

    const std::shared_ptr<BoardActionDataDoUndo>& details() const { return m_details; }

private:
    CChangeShapeCommand();

    const BoardActionData& currentEdit() const;

    std::shared_ptr<BoardActionDataDoUndo> m_details;
    int m_currentEdit = 0;
    std::unique_ptr<CBoard> m_pCopyBoard;
};
