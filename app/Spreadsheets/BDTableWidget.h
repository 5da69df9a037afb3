#pragma once

#include "Spreadsheets/BDCell.h"
#include "Spreadsheets/BDType.h"

#include "Model/ItemIdentifier.h"
#include "Model/eElementChangeSource.h"

#include "SelectionManager.h"

#include <QList>
#include <QWidget>

#include <memory>

class BDItem;
class BDModel;
class BDTableView;
class CBoard;
class CEdge;
class CSurface;

// The edges and surfaces of one board with their joinery, edge profiles and hole counts: the
// dock's board-details page (read only) and the source and destination tables of the
// copy-attributes dialog. Each fill replaces every row.
class BDTableWidget : public QWidget
{
    Q_OBJECT
public:
    BDTableWidget(BDType mode, QWidget* parent);
    // Without a view or model until init runs.
    explicit BDTableWidget(QWidget* parent = nullptr);
    ~BDTableWidget() override;

    void init(BDType mode);
    // Nothing changes without a board.
    void UpdateBoard(CBoard* board, const ItemIdentifier& identifier, eElementChangeSource source);
    void UpdateFromCurrentBoard();
    void clearAll();

    QList<BDCell::eType> getAttributes() const;
    // The checked enabled rows' faces, in row order.
    QList<CEdge*> getCheckedEdges() const;
    QList<CSurface*> getCheckedSurfaces() const;

    BDTableView* view() const { return m_view; }
    BDModel* model() const { return m_model.get(); }

signals:
    void onSelectedItemChanged(BDItem* item, const ItemIdentifier& identifier, eElementChangeSource source);
    void sourceAttributesChanged(const QList<BDCell::eType>& checkedAttributes);
    void destItemsChanged();

public slots:
    void onSelectionChanged(BDItem* current, BDItem* previous);
    void onSelectionChanged(const render::SelectionManager::ActionData& p_pActionData);
    void onSourceAttributesChanged(const QList<BDCell::eType>& attributes);

private:
    void fillEdges(CBoard& board, bool checkable);
    void fillSurfaces(CBoard& board, bool checkable);
    void highlightRows(int kind, int id);
    // The row the first pick of the selection manager names, as (kind, id); (-1, -1) for none.
    std::pair<int, int> pickedRow() const;

    BDTableView* m_view = nullptr;
    std::unique_ptr<BDModel> m_model;
    ItemIdentifier m_identifier;
    eElementChangeSource m_source = eInvalidItem;
    CBoard* m_board = nullptr;
};
