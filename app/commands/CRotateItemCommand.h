#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"
#include "Model/eRotationAngles.h"

#include <memory>

class ActionDetails;
class CBoard;
class IEntity;

// Turns an item with everything inside it about the height axis. The states before and
// after the first turn are kept, so undo and redo restore them exactly.
class CRotateItemCommand : public ICommand
{
public:
    // The board flag is kept for board items only.
    static CRotateItemCommand* create(eElementChangeSource itemType, const ItemIdentifier& item,
                                      eRotationAngles angle, bool boardFlag);
    ~CRotateItemCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    CRotateItemCommand(eElementChangeSource itemType, const ItemIdentifier& item, eRotationAngles angle,
                       bool boardFlag);

    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);
    template <class T>
    void PerformRotation(IEntity* item, bool undo);
    template <class T>
    static T* CloneState(const T& item);
    template <class T>
    static void restoreState(T& item, const IEntity& state);
    template <class T>
    void turn(T& item) const;
    void turn(CBoard& board) const;

    bool m_boardFlag = false;
    std::shared_ptr<ActionDetails> m_details;
    ItemIdentifier m_item;
    eElementChangeSource m_changeSource;
    eRotationAngles m_angle;
    std::unique_ptr<IEntity> m_stateBefore;
    std::unique_ptr<IEntity> m_stateAfter;
};
