#pragma once

#include "Spreadsheets/BDCell.h"
#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDType.h"

#include <QList>

class CBoard;
class CEdge;
class CSurface;

// Which rows of the board-details table appear in each mode, and which destination rows the
// chosen attributes of the current (source) face cannot be copied to.
class BDFilter
{
public:
    void setCurrentBoard(CBoard* board, int currentId, BDItem::eType kind);
    void setAttributesToVerify(const QList<BDCell::eType>& attributes);
    const QList<BDCell::eType>& attributes() const { return m_attributes; }

    // True when the row is left out.
    bool isFiltered(BDItem::eType kind, BDType mode, int id) const;
    bool isDisabled(BDItem::eType kind, BDType mode, int id) const;

private:
    bool edgeRefuses(int id) const;
    bool verifyJoinery(CEdge& source, CEdge& destination) const;
    bool verifyContouring(CEdge& source, CEdge& destination) const;
    bool verifyHoles(const CEdge& source, const CEdge& destination) const;
    bool verifyHoles(const CSurface& source) const;
    bool wants(BDCell::eType kind) const { return m_attributes.contains(kind); }
    bool wantsHoles() const { return wants(BDCell::eNonRoundHolesCell) || wants(BDCell::eRoundHolesCell); }

    CBoard* m_board = nullptr;
    int m_currentId = -1;
    BDItem::eType m_currentType = BDItem::eEdgeRow;
    QList<BDCell::eType> m_attributes;
};
