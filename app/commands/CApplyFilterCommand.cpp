#include "commands/CApplyFilterCommand.h"

#include "commands/ActionDetails.h"
#include "Model/IModel.h"

std::vector<CActionInfo> CApplyFilterCommand::Do(IModel* model)
{
    return exchange(model, false);
}

std::vector<CActionInfo> CApplyFilterCommand::Undo(IModel* model)
{
    return exchange(model, true);
}

eElementChangeSource CApplyFilterCommand::getChangeSource() const
{
    return m_commadCuase;
}

std::vector<CActionInfo> CApplyFilterCommand::exchange(IModel* model, bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    if (SHFilter* filter = model->getFilterByType(static_cast<eSpreadsheetType>(spreadsheetKind))) {
        QStringList before;
        filter->valuesList(before, column);
        filter->setCurrentColumn(column);
        filter->setValuesList(values, column);
        values = before;
    }
    m_details->undo = undo;
    m_details->actionType = ActionDetails::eUpdateAction;
    return {CActionInfo(m_commadCuase, m_details)};
}
