#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include <QColor>

#include <memory>

class CBoard;

// Gives a board inside a door, a drawer or a hardware item a new display colour. The work
// is done by an inner command chosen by setCause, which must be called before the run.
class CUpdateBoardInObjectColorCmd : public ICommand
{
public:
    CUpdateBoardInObjectColorCmd();
    explicit CUpdateBoardInObjectColorCmd(const CBoard* board);
    ~CUpdateBoardInObjectColorCmd() override;

    // The board's kind: a board in a door, a drawer, hardware, or hardware in a door or drawer.
    void setCause(eElementChangeSource kind);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    void setColor(const QColor& color) { m_color = color; }
    const QColor& getColor() const { return m_color; }
    QColor& color() { return m_color; }
    const ItemIdentifier& getBoardIdentifier() const { return m_identifier; }
    bool hasInnerCommand() const { return m_inner != nullptr; }

private:
    QColor m_color = QColor::fromRgb(0, 0, 0, 0);
    ItemIdentifier m_identifier;
    std::unique_ptr<ICommand> m_inner;
};
