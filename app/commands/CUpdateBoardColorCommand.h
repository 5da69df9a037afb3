#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include <QColor>

#include <memory>

class ActionDetails;
class CBoard;

// Gives a board of an assembly a new display colour; undo gives the old one back.
class CUpdateBoardColorCommand : public ICommand
{
public:
    CUpdateBoardColorCommand() = default;
    explicit CUpdateBoardColorCommand(const CBoard* board);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    void setColor(const QColor& color) { m_color = color; }
    const QColor& getColor() const { return m_color; }

private:
    QColor m_color = QColor::fromRgb(0, 0, 0, 0);
    ItemIdentifier m_identifier;
    eElementChangeSource m_changeSource = eBoardInAssembly;
    std::shared_ptr<ActionDetails> m_details;
};
