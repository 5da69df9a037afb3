#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "Model/SHFilter.h"
#include "Model/eSpreadsheetType.h"

#include <QStringList>

#include <memory>

class ActionDetails;

// Replaces the texts one spreadsheet column filters out; Do and Undo exchange the stored list
// with the command's, so undo is the same exchange.
class CApplyFilterCommand : public ICommand
{
public:
    CApplyFilterCommand() = default;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    int column = 0;
    QStringList values;
    int spreadsheetKind = eLevelSpreadsheet;
    eElementChangeSource m_commadCuase = eInvalidItem;

private:
    std::vector<CActionInfo> exchange(IModel* model, bool undo);

    std::shared_ptr<ActionDetails> m_details;
};
