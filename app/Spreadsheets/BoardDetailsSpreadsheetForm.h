#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"

#include "Model/ItemIdentifier.h"

class BDItem;
class BDTableWidget;

// The dock's board-details page: the current board's edges and surfaces with their joinery,
// edge profiles and holes. A click on a row makes that edge or surface the board's current face.
class BoardDetailsSpreadsheetForm : public CAbstractForm
{
    Q_OBJECT
public:
    explicit BoardDetailsSpreadsheetForm(QWidget* parent = nullptr);

    BDTableWidget* table() const { return m_table; }

public slots:
    void onSelectedItemChanged(BDItem* item, const ItemIdentifier& identifier, eElementChangeSource source);
    void updateBoard();

protected:
    ICommand* RealApply() override { return nullptr; }
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource source) const override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    // Titled as the table of the current board level ("Assembly Board Details"), which the
    // dock shows over it.
    void updateWindowTitle() override;

private:
    BDTableWidget* m_table;
    bool m_updating = false;
};
