#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"
#include "Model/eElementChangeSource.h"
#include "Model/eRotationAngles.h"
#include "Model/eSpreadsheetType.h"
#include "Widgets/Spreadsheet/SHCell.h"
#include "ui/dockable-tool-panel/CAbstractForm.h"

#include "Vec3.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CAssembly;
class CBoard;
class CDoor;
class CDrawer;
class CHardware;
class CProject;
class IEntity;
class ISHItem;
class ISHView;
class SHItem;
class SHModel;
class SHViewsControllerBase;

// One page of the spreadsheet dock: the whole project as a tree (general) or the items of
// one level or one assembly as a table, kept in step with the model's change records and its
// selection. A typed edit becomes one update command per changed row, all rows of one commit
// in one undoable step that lets the controller grow the container.
class SpreadsheetForm : public CAbstractForm
{
    Q_OBJECT

public:
    SpreadsheetForm(QWidget* parent, eSpreadsheetType type);
    ~SpreadsheetForm() override;

    eSpreadsheetType spreadsheetType() const;
    // The title of the table of a hierarchy level ("Assembly Board Details" for the boards of an
    // assembly); empty for a level without one.
    static QString levelTitle(int level);
    // While raised the form takes no change record and ignores cell changes.
    void setUpdating(const bool& updating);
    // A table loads the children of the parent (an invalid parent: the project row and the
    // assemblies); the tree loads the whole project.
    void reloadItemsFromParent(const ItemIdentifier& parent, eElementChangeSource childKind);

    // The rows of a loaded project are filled after the views' first frame; input to the sheet,
    // a change record for its rows and a caller of view() or sheet() fill them first.
    ISHView* view()
    {
        fillPendingRows();
        return m_view;
    }
    SHModel* sheet()
    {
        fillPendingRows();
        return m_model;
    }
    // The row whose last apply was refused, or null.
    SHItem* notVerifiedRow() const { return m_notVerifiedRow; }

    bool holdsPendingEdit() const override;

    // Rows changed between the two are applied together as one step (a commit of several
    // cells, a header click on several rows).
    void beginRowBatch();
    void endRowBatch();

signals:
    void EnteredNotVerifiedState(std::list<std::string>& messages);
    void LeftNotVerifiedState();

public slots:
    void onMultipleSelect(QList<ItemIdentifier> selList);
    void deselectAllInView();
    void dataChanged(ISHItem* topLeft, ISHItem* bottomRight);
    void checkCell(SHCell::eCellType type);
    void onAbsoluteCoordSysChanged(bool inProjectRelative);

    // The item actions of the views (SpreadsheetFormActions.cpp): each takes the rows the view
    // collected and makes one command of them; an empty list is answered with a warning.
    void onDeleteItems(std::vector<SHItem*> rows);
    void onCloneItems(std::vector<SHItem*> rows);
    void onCloneAndSpaceItems(std::vector<SHItem*> rows);
    void onCloneAndMirrorItems(std::vector<SHItem*> rows);
    void onAssemblyMergeItems(std::vector<SHItem*> rows);
    void onCopyBoardToContainer(std::vector<SHItem*> rows);
    void onRotateItems(std::vector<SHItem*> rows, eRotationAngles angle);
    void onOrientationItems(std::vector<SHItem*> rows, eDimensionNames orientation);
    void onShrinkStretchAssemblyItem(SHItem* row);
    void onHideItems(std::vector<SHItem*> rows);
    void onUnHideItems(std::vector<SHItem*> rows);
    void onToggleItemsOrigin(std::vector<SHItem*> rows);
    void onColorBoard(std::vector<SHItem*> rows, const QColor& color);
    void onDynamicTextureItems(std::vector<SHItem*> rows);

protected:
    ICommand* RealApply() override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override;
    bool FilterUpdateSources(eElementChangeSource source) const override;
    void EnterNotVierifiedState(std::list<std::string>& messages) override;
    void LeaveNotVierifiedState() override;
    bool isLeaveAllowed(eElementChangeSource source, ActionDetails* details) override;
    void updateWindowTitle() override;
    void onBlinking(bool on) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The open cell editor commits as Return commits it.
    bool applyFocusedEditor(QString& reason) override;

private:
    // One row waiting to be applied; a name change takes position and size from the item.
    struct PendingRow
    {
        ItemIdentifier identifier;
        bool nameOnly = false;
    };
    // The values of one row as updateItem shows them.
    struct RowValues
    {
        QString name;
        QString nameExtension;
        QString notes;
        geometry::Vec3 size;
        geometry::Vec3 position;
        bool imperial = false;
        bool hidden = false;
        bool originShown = false;
        QColor color = Qt::black;
        QString grain;
        QString thickness;
    };

    void scheduleInitialLoad();
    void fillPendingRows();
    // Rows (SpreadsheetFormRows.cpp).
    SHItem* insertItem(const ItemIdentifier& identifier);
    void insertProject(CProject* project);
    void insertAssembly(const ItemIdentifier& identifier, CAssembly* assembly);
    void insertDoor(const ItemIdentifier& identifier, CDoor* door);
    void insertDrawer(const ItemIdentifier& identifier, CDrawer* drawer);
    void insertHardware(const ItemIdentifier& identifier, CHardware* hardware);
    void insertBoard(CBoard* board);
    void removeItem(const ItemIdentifier& identifier);
    void updateProject(CProject* project);
    void updateAssembly(const ItemIdentifier& identifier, CAssembly* assembly);
    void updateBoard(const ItemIdentifier& identifier, CBoard* board = nullptr);
    void updateHardware(const ItemIdentifier& identifier, CHardware* hardware);
    void updateDoor(const ItemIdentifier& identifier, CDoor* door);
    void updateDrawer(const ItemIdentifier& identifier, CDrawer* drawer);
    // Fill the row of the item alone; false without a row or a box to show.
    bool fillAssembly(SHItem* row, CAssembly* assembly);
    bool fillBoard(SHItem* row, CBoard* board);
    bool fillHardware(SHItem* row, CHardware* hardware);
    bool fillDoor(SHItem* row, CDoor* door);
    bool fillDrawer(SHItem* row, CDrawer* drawer);
    void updateItem(SHItem* row, const RowValues& values);
    // Refreshes the row of the identifier and, for a container, the rows below it.
    void refreshRow(const ItemIdentifier& identifier);
    void updateChildren(const ItemIdentifier& identifier);
    void updateBranch(SHItem* row);
    void clearAll();
    // Position and size, each in the model's order (height, width, depth).
    using Box = std::pair<geometry::Vec3, geometry::Vec3>;
    // The box an item's row shows; empty when the view-space box fails.
    static std::optional<Box> shownBox(const IEntity* entity);
    static RowValues placed(const Box& box, const std::string& name, const std::string& notes, bool imperial);
    // After a change record: the tree widens the columns of that row only.
    void widenColumnsFor(const ItemIdentifier& identifier);

    // Change records (SpreadsheetForm.cpp).
    void onInitialLoad();
    void loadChildren(const ItemIdentifier& parent, eElementChangeSource childKind);
    void applyModeSources(IModel* model, eElementChangeSource source, ActionDetails* details, bool& done);
    void applyRecord(IModel* model, eElementChangeSource source, ActionDetails& details);
    void applySelectionRecord(IModel* model, ActionDetails& details);
    void applyLevelRecord(IModel* model);
    void onManipulateProject(ActionDetails& details);
    void onInsertDeleteCloneUpdate(eElementChangeSource source, ActionDetails& details);
    void insertRecordedItem(IModel* model, eElementChangeSource source, const ItemIdentifier& identifier);
    bool isEnabledFor(IModel* model, eElementChangeSource source, ActionDetails* details) const;
    void selectItem(const ItemIdentifier& identifier);
    void setCurrentItem(ISHItem* item);
    void setCurrentViewIdx(SHItem* row);
    std::vector<SHItem*> currentSelection() const;
    void createSelectionChangedCmd();
    void giveUpNotVerifiedRow();

    // Item actions (SpreadsheetFormActions.cpp).
    bool warnIfEmpty(const std::vector<SHItem*>& rows, const QString& title) const;
    // The commands of the non-project rows in one step; failures are shown.
    void executeForRows(const std::vector<SHItem*>& rows, int kind,
                        const std::function<ICommand*(SHItem*)>& commandFor);
    void executeShowingFailure(ICommand* command);
    void reselectCurrentRow();
    // Checks one cell kind of every row as one step.
    void setRowsChecked(const std::vector<SHItem*>& rows, const std::function<void(SHItem*)>& change);

    // Edits (SpreadsheetFormEdits.cpp).
    void queueRow(SHItem* row, bool nameOnly);
    void applyRows(std::vector<PendingRow> rows);
    bool checkAxis(SHItem* row, SHCell::eCellType type);
    bool allAxesHold(SHItem* row) const;
    // What each axis of the row that does not add up needs; empty when all do.
    QStringList axisProblems(SHItem* row) const;
    static bool CheckX(SHItem* row);
    static bool CheckY(SHItem* row);
    static bool CheckZ(SHItem* row);
    void SetLineColorX(SHItem* row, bool on);
    void SetLineColorY(SHItem* row, bool on);
    void SetLineColorZ(SHItem* row, bool on);
    void markCells(SHItem* row, std::initializer_list<SHCell::eCellType> cells, bool on);
    static void Convert2FractionIfNeed(SHItem* row, SHCell::eCellType a, SHCell::eCellType b, SHCell::eCellType c);
    // The recomputed value, or nothing when a size would not come out positive.
    static std::optional<double> recomputed(const SHItem& row, SHCell::eCellType type);
    static QString warningFor(SHCell::eCellType type);
    bool verifyName(SHItem* row);
    ICommand* applyRow(SHItem* row, bool nameOnly);
    ICommand* applyProject(SHItem* row, bool nameOnly);
    ICommand* applyAssembly(SHItem* row, bool nameOnly);
    ICommand* applyBoard(SHItem* row, bool nameOnly);
    ICommand* applyHardware(SHItem* row, bool nameOnly);
    ICommand* applyDoor(SHItem* row, bool nameOnly);
    ICommand* applyDrawer(SHItem* row, bool nameOnly);
    // Position and size from the cells, in the item's own frame; empty when that has no box.
    std::optional<Box> rowBox(SHItem* row, const IEntity* item) const;

    SHViewsControllerBase* m_viewsController = nullptr;
    SHModel* m_model = nullptr;
    ISHView* m_view = nullptr;
    SHItem* m_currentRow = nullptr;
    SHItem* m_notVerifiedRow = nullptr;
    bool m_updating = false;
    bool m_fillPending = false;
    // One pending fill however many loads come before it runs.
    QTimer m_fillTimer;
    bool m_projectRelative = false;
    eElementChangeSource m_childKind = eInvalidItem;
    ItemIdentifier m_shownParent;
    // While a batch is open, the rows changed in it; then the rows the next apply takes.
    int m_batchDepth = 0;
    std::vector<PendingRow> m_batchRows;
    std::vector<PendingRow> m_pendingRows;
};
