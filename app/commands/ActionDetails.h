#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eElementChangeSource.h"

#include <memory>

// What one change record says about its item. Copies name the item only: a face or hole
// identifier is copied as the identifier of its board.
class ActionDetails
{
public:
    enum eActionType
    {
        eInsertAction = 0,
        eDeleteAction = 1,
        eCloneAction = 2,
        eUpdateAction = 3,
        eSelectionAction = 4,
        eNoAction = 5
    };

    ActionDetails() = default;
    ActionDetails(const ActionDetails& other);
    ActionDetails& operator=(const ActionDetails& other);
    virtual ~ActionDetails();

    // Keeps the identifier whole, face and hole parts included.
    void setIdentifier(const ItemIdentifier& identifier);
    const ItemIdentifier* getIdentifier() const;

    // The action as an observer applies it: an undone insert or clone is a delete, an undone
    // delete an insert, and a clone is an insert.
    int getDoUndoActionType() const;

    int itemKind = eInvalidItem;
    bool undo = false;
    eActionType actionType = eNoAction;
    bool geometryChanged = true;
    bool selection = false;

private:
    std::unique_ptr<ItemIdentifier> m_identifier;
};
