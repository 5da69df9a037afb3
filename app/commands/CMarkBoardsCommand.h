#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/IBoard.h"
#include "Model/ItemIdentifier.h"

#include <QString>
#include <QVariant>

#include <vector>

// Sets one auxiliary data key of many boards in one undo step; undo gives each board its
// earlier data back. Identifiers that name no board are passed over. It announces no records:
// such a key (a cutting run's "optimized" mark) shows in no panel, view or spreadsheet, and a
// record per board had each of them load again once per board, for seconds in a big job.
class CMarkBoardsCommand : public ICommand
{
public:
    CMarkBoardsCommand(std::vector<ItemIdentifier> boards, QString key, QVariant value);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    struct Earlier
    {
        ItemIdentifier board;
        AuxiliaryDataMap data;
    };

    std::vector<ItemIdentifier> m_boards;
    QString m_key;
    QVariant m_value;
    std::vector<Earlier> m_earlier;
};
