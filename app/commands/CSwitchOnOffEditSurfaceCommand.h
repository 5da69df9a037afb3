#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Vec3.h"

// Switches the surface (shape) edit mode of the current project. Each run swaps the stored
// value with the project's. Leaving the mode fits the current board's box to the outline
// drawn in the shape editor, so the outline starts at the box's corner again; undoing that
// run puts box and outline back.
class CSwitchOnOffEditSurfaceCommand : public ICommand
{
public:
    explicit CSwitchOnOffEditSurfaceCommand(bool on);
    static CSwitchOnOffEditSurfaceCommand* create(bool on);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    // The mode in force before the exchange.
    bool exchange(IModel* model);
    void fitCurrentBoard(IModel* model);
    void restoreCurrentBoard(IModel* model) const;

    bool m_value;
    bool m_fitted = false;
    geometry::Vec3 m_boxOrigin;
    geometry::Vec3 m_boxExtent;
    geometry::Vec3 m_offset;
};
