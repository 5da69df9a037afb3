#include "commands/CUpdateBoardInObjectColorCmd.h"

#include "commands/ActionDetails.h"
#include "commands/BoardColorExchange.h"

#include "Model/CBoard.h"

#include <QDebug>

namespace {

// Colours the owning command's board and reports the board's own kind.
class UpdateBoardProvider : public ICommand
{
public:
    explicit UpdateBoardProvider(CUpdateBoardInObjectColorCmd& owner) : m_owner(owner) {}

    std::vector<CActionInfo> Do(IModel* model) override { return ValueExchange(model, false); }
    std::vector<CActionInfo> Undo(IModel* model) override { return ValueExchange(model, true); }
    eElementChangeSource getChangeSource() const override
    {
        return static_cast<eElementChangeSource>(m_owner.getBoardIdentifier().type);
    }

private:
    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo)
    {
        return exchangeBoardColor(model, m_owner.getBoardIdentifier(), m_owner.color(), undo, getChangeSource(),
                                  m_details);
    }

    std::shared_ptr<ActionDetails> m_details;
    CUpdateBoardInObjectColorCmd& m_owner;
};

} // namespace

CUpdateBoardInObjectColorCmd::CUpdateBoardInObjectColorCmd() = default;

CUpdateBoardInObjectColorCmd::CUpdateBoardInObjectColorCmd(const CBoard* board) : m_color(board->getColor())
{
    board->getIdentifier(&m_identifier);
}

CUpdateBoardInObjectColorCmd::~CUpdateBoardInObjectColorCmd() = default;

void CUpdateBoardInObjectColorCmd::setCause(eElementChangeSource kind)
{
    switch (kind) {
    case eBoardInDoor:
    case eBoardInDrawer:
    case eBoardInHardware:
    case eBoardInHardwareInDoor:
    case eBoardInHardwareInDrawer:
        m_inner = std::make_unique<UpdateBoardProvider>(*this);
        return;
    default:
        qDebug() << "Fatal error! CUpdateBoardInObjectColorCmd constructor: unknown element type in parameter";
    }
}

std::vector<CActionInfo> CUpdateBoardInObjectColorCmd::Do(IModel* model)
{
    return m_inner ? m_inner->Do(model) : std::vector<CActionInfo>{};
}

std::vector<CActionInfo> CUpdateBoardInObjectColorCmd::Undo(IModel* model)
{
    return m_inner ? m_inner->Undo(model) : std::vector<CActionInfo>{};
}

eElementChangeSource CUpdateBoardInObjectColorCmd::getChangeSource() const
{
    return m_inner ? m_inner->getChangeSource() : static_cast<eElementChangeSource>(m_identifier.type);
}
