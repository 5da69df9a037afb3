#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Vec3.h"

#include <OgreVector.h>

class CBoard;

// Switches the surface (shape) edit mode of the current project. Each run swaps the stored
// value with the project's. Leaving the mode fits the current board's box to the outline
// drawn in the shape editor (the render board's; the model's own when the board is not
// shown), so the outline starts at the box's corner again; undoing that run puts box and
// outline back, and the render board's size, position and outline with them.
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
    void rememberViewBoard(const CBoard& board);
    void restoreViewBoard(const CBoard& board) const;

    bool m_value;
    bool m_fitted = false;
    geometry::Vec3 m_boxOrigin;
    geometry::Vec3 m_boxExtent;
    geometry::Vec3 m_offset;
    // The render board before fitting, in its interface axes.
    bool m_viewShown = false;
    Ogre::Vector3 m_viewPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_viewDimensions = Ogre::Vector3::ZERO;
};
