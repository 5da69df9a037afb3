#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/CGraphicalOptions.h"

// Gives the model new graphical options (the explosion distance); undo restores the old ones.
class CUpdateGraphicalOptionsCommand : public ICommand
{
public:
    static CUpdateGraphicalOptionsCommand* create(const CGraphicalOptions& options);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    explicit CUpdateGraphicalOptionsCommand(const CGraphicalOptions& options);

    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);

    CGraphicalOptions m_newOptions;
    CGraphicalOptions m_oldOptions;
};
