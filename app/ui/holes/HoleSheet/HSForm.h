#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"

#include "Model/AttributeIdentifier.h"
#include "Model/ItemIdentifier.h"

class CBoard;
class CHoleMixinCollection;
class HSItem;
class HSModel;
class HSView;

// The hole sheet: the holes of one board with their face values, kept in step with the hole
// change records. A click on a row makes its hole current; the row actions edit (through the
// host), clone with spacing, delete and export the holes.
class HSForm : public CAbstractForm
{
    Q_OBJECT
public:
    HSForm(QWidget* parent, eElementChangeSource currentSource);

    // Lists the board's holes: surface 0, surface 1, then edge by edge; nothing when the board
    // is listed already, unless forced. Runs no command: the row of the board's current hole
    // becomes the current row.
    void loadHolesFromBoard(CBoard* board, bool force);
    void InsertHole(AttributeIdentifier* identifier);
    void UpdateHole(AttributeIdentifier* identifier);
    void DeleteHole(AttributeIdentifier* identifier);
    void clearAll();

    HSView* view() const { return m_view; }
    HSModel* sheetModel() const { return m_model; }
    const ItemIdentifier& listedBoard() const { return m_board; }

signals:
    void editHole(const AttributeIdentifier& holeID);

public slots:
    void setCurrentSource(eElementChangeSource source);
    void clearViewSelection();
    void onSelectionChanged(HSItem* current, HSItem* previous);
    void onEditHole();
    void onCloneHole();
    void onCloneAndSpaceHole();
    void onDeleteHole();

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource source) const override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyHoleRecord(ActionDetails& details);
    HSItem* currentRow() const;
    void listFace(const CHoleMixinCollection& holes);
    void makeCurrentRow(HSItem* row);

    bool m_updating = false;
    eElementChangeSource m_currentSource;
    ItemIdentifier m_board;
    HSView* m_view = nullptr;
    HSModel* m_model = nullptr;
    AttributeIdentifier m_lastSelected;
};
