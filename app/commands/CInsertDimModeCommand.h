#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"

#include "Model/ItemIdentifier.h"

#include <memory>

class DimLineActionDetails;

// Opens a dimension drawing in one 3D view (drawing id -1 closes the view's drawing) and
// swaps it, with the view's show-only flag, for the one that was open.
class CInsertDimModeCommand : public ICommand, public IDimensionCommand
{
public:
    CInsertDimModeCommand();

    void setDrawingId(int drawingId);
    int getDrawingId() const;
    void setShowOnly(bool showOnly);
    bool isShowOnly() const;
    // The entity whose drawings to use; without one, the current level's container.
    void setDrawingItemIdentifier(const ItemIdentifier* owner);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    std::vector<CActionInfo> exchange(IModel* model, bool applyViewNumber);

    std::shared_ptr<DimLineActionDetails> m_details;
    int m_drawingId = -1;
    bool m_showOnly = false;
    std::unique_ptr<ItemIdentifier> m_drawingOwner;
};
