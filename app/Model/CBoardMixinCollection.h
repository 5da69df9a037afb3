#pragma once

#include "Model/CBoard.h"
#include "Model/CKindMixinCollection.h"

// The boards of a container.
class CBoardMixinCollection : public CKindMixinCollection<IBoard, CBoard>
{
public:
    using CKindMixinCollection::CKindMixinCollection;

    // The board's parent becomes the owner and it becomes current; -1 when refused (destroyed).
    int insertBoard(CBoard* element, int id) { return insertElement(element, id); }
    CBoard* getBoardByID(int id) const { return elementByID(id); }
    CBoard* getBoardByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CBoard* getCurrentBoard(int& id) const { return currentElement(id); }

    SelectableEntityCollection<IBoard>& boards() { return m_collection; }
    const SelectableEntityCollection<IBoard>& boards() const { return m_collection; }
};
