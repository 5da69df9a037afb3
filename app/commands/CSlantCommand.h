#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "commands/SlantingActionDataDoUndo.h"

#include "Model/CControlPoint.h"
#include "Model/CNonslantedControlPoint.h"

#include "Vec3.h"

#include <map>
#include <memory>
#include <vector>

class CBoard;
class CSlantingData;

// Writes one step of the slanting editor into the current board: its slanting data and its
// slanted outline. Undo puts back the outline and the slanting data as they were.
class CSlantCommand : public ICommand
{
public:
    static CSlantCommand* create(const SlantingActionData& step);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);

    const std::shared_ptr<SlantingActionDataDoUndo>& details() const { return m_details; }

private:
    // Copies of pre-slant points keeping their ids, by model id.
    using PointCopies = std::map<int, std::unique_ptr<CNonslantedControlPoint>>;

    // What the slanting data held before the latest Do, when it existed.
    struct SlantingSnapshot
    {
        geometry::Vec3 boxOrigin;
        geometry::Vec3 boxSize;
        double height = 0.0;
        double width = 0.0;
        double depth = 0.0;
        int indexSide = 0;
        double verticalOffset = 0.0;
        double horizontalOffset = 0.0;
        PointCopies points;
    };

    explicit CSlantCommand(const SlantingActionData& step);

    void apply(CBoard& board);
    void revert(CBoard& board);
    void snapshot(const CSlantingData& slanting);
    void makePreSlantPoints(CSlantingData& slanting);
    std::vector<CActionInfo> record(bool undo);

    static PointCopies copiesOf(const CSlantingData& slanting);
    static void putBack(CSlantingData& slanting, const PointCopies& points);

    std::shared_ptr<SlantingActionDataDoUndo> m_details;
    std::vector<CControlPoint> m_savedControlPoints;
    bool m_hadSlantingData = false;
    SlantingSnapshot m_saved;
    // The pre-slant points this command made, so that a redo brings back the same ones.
    PointCopies m_madePoints;
};
