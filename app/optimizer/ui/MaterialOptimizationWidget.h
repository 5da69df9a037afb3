#pragma once

#include "optimizer/ui/StockSizeOffer.h"

#include "Model/eGrainDirection.h"
#include "Shell/HeightWidth.h"
#include "Shell/OptimizerSettingElement.h"

#include <QHash>
#include <QList>
#include <QMultiMap>
#include <QPair>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>
#include <unordered_map>
#include <vector>

class CBoard;
class CMaterial;
class CuttingLayoutWidget;
class IEntity;
class MaterialsHeaderView;
class MaterialsItemDelegate;
class OptimizerSettingsManager;
class QComboBox;
class QDialog;
class QSignalMapper;
class QTreeWidget;
class QTreeWidgetItem;
class ResolveMaterialsDialog;
class Ui_MaterialOptimizationWidgetClass;

// The tree in which the user prepares a cut: every board of the current project grouped by
// material and thickness under its material type, a stock size offered and proposed per
// group (or chosen for single boards), offcuts per group, and the boards that do not fit
// their stock marked. Asked group by group for the parameters of one engine run.
class MaterialOptimizationWidget : public QWidget
{
    Q_OBJECT

public:
    using Pieces = StockSizeOffer::Pieces;
    // One size tried for a group and the waste, in percent, the engine left with it.
    struct OptimizationGroupWaste
    {
        int sizeId;
        double waste;
        HeightWidth size;
    };

    explicit MaterialOptimizationWidget(QWidget* parent = nullptr);
    ~MaterialOptimizationWidget() override;

    // The regular groups and one more for each stock size some boards use instead of their
    // group's.
    int getGroupCount() const;
    // False when the group is not to be optimized (unchecked, or all its boards left out).
    // A group without stock sizes gets size id -1 and a 1 x 1 placeholder stock.
    bool getGroupParams(int index, int& sizeId, std::vector<CBoard*>& boards, HeightWidth& size, Pieces& offcuts);
    bool isOkEnabled() const;
    void displayInDialog(QDialog& dialog);
    bool getDocked() const { return m_docked; }
    void setDocked(bool docked) { m_docked = docked; }

    void addToIgnoreList(CBoard* board);
    void resolveConflicts();
    // Marks the group's boards; true when every board fits its stock or an offcut. Boards
    // that fit nowhere are appended to misfits.
    bool verifyBoardSizesForGroup(QTreeWidgetItem* group, QList<CBoard*>* misfits = nullptr);
    // Named configurations of the size choices, kept per project through the manager (not
    // owned); without a manager or a current project nothing is kept.
    void setSettingsManager(OptimizerSettingsManager* manager);
    // False when the settings file could not be written.
    bool saveSettings(const QString& name);
    void loadSettings(const QString& name);
    // Asks whether to keep the size choices under a name; false when the user cancels.
    bool checkSaveSettings(QWidget* parent);
    void resetCustomBoardSizes();
    void notifyMissingItems(const QStringList& missingGroups, const QStringList& missingBoards);

    void setupMaterialSizes(QComboBox* combo, QTreeWidgetItem* item, int materialId, double thickness) const;
    bool boardFitsMaterial(CBoard* board, const QSizeF& stock, const eGrainDirection& grain, Pieces& leftovers,
                           int* flags) const;
    int proposeMatSize(QComboBox* combo, QTreeWidgetItem* group) const;

    int getMaterialGroupIndex(int materialId, double thickness) const;
    Pieces getScrapSizesForGroup(QTreeWidgetItem* group) const;
    void setScrapSizesForGroup(QTreeWidgetItem* group, const Pieces& offcuts);

    // Makes the board's container the current level and selects the board, then asks to leave.
    void openPartInDesign(CBoard* board);
    // The same without asking to leave.
    void goToPartInDesign(CBoard* board);
    // Whether the item is still one of the tree's board or group items.
    bool holdsItem(QTreeWidgetItem* item) const;
    // The lines shown under the tree: the boards left out for want of a material and the boards
    // measured against a sheet of another thickness, with the way to mend them; empty when all
    // is well.
    QStringList notice() const;

signals:
    void validSizes(bool isValid);
    void sizeChanged();
    void CutRequest();
    void exitRequest();
    void materialSetupChanged();
    void dock();
    void undock();

public slots:
    void onItemDoubleClicked(QTreeWidgetItem* item, int column);
    void onItemClicked(QTreeWidgetItem* item, int column);
    void onMatSizeChanged(QObject* mapped);
    void onItemChanged(QTreeWidgetItem* item, int column);
    void onRefresh(bool tryResolveConflicts = true);
    void onIgnoreBoard();
    void onAddScrapSection();
    void onDockButtonPressed();
    // Tries every size offered for the current group and lets the user pick one by its waste.
    void onAutoOptimizeGroup();
    void onAutoOptimizeAllGroups();
    // The stock sizes dialog, preset for the first group whose boards do not all fit.
    void onAvailableSizes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void init(bool tryResolveConflicts);
    QVector<OptimizerSettingElement> settingRecords() const;
    std::vector<OptimizationGroupWaste> tryOfferedSizes(QTreeWidgetItem* group, CuttingLayoutWidget& driver) const;
    void applyGroupRecord(QTreeWidgetItem* group, const OptimizerSettingElement& record);
    // Makes the size the combo box's current entry (none when it is not offered) and reacts.
    void selectSize(QTreeWidgetItem* item, int sizeId);
    QTreeWidgetItem* getBoardItem(QTreeWidgetItem* group, int boardId) const;
    void setupList();
    void watchOffcutEditors();
    void loadFromContainer(IEntity* container);
    void addBoard(CBoard* board);
    QTreeWidgetItem* getMaterialGroupItem(const CMaterial& material, double thickness, bool fractional);
    QTreeWidgetItem* findGroupItem(int materialId, double thickness) const;
    QTreeWidgetItem* addMaterialGroup(const CMaterial& material, double thickness, bool fractional);
    void addScrapCells(QTreeWidgetItem* group, int section);
    void refreshMaterialGroups();
    void reactToSizeChange(QTreeWidgetItem* item);
    void enableSizeOnBoardItem(QTreeWidgetItem* board, bool popup);
    void refreshMaterialSubgroups(QTreeWidgetItem* group);
    void verifyAndStore(QTreeWidgetItem* group);
    // Marks one board; false when neither its stock nor an offcut takes it.
    bool verifyBoard(QTreeWidgetItem* item, const HeightWidth* stock, double thickness, Pieces& offcuts);
    // The group material's thickest size when even that is thinner than the thickness; else null.
    const HeightWidth* thinnerSheetOf(const QTreeWidgetItem* group, double thickness) const;
    // The notice is built once a batch of verifications is done (opening the window verifies
    // every group): while a hold lives, a refresh is only noted.
    struct NoticeHold
    {
        explicit NoticeHold(MaterialOptimizationWidget& widget);
        ~NoticeHold();
        MaterialOptimizationWidget& widget;
    };
    void refreshNotice();
    QStringList noticeLines();
    QStringList thicknessLines() const;
    // Checked groups the engine cannot be given, each with its boards.
    QStringList refusalLines();
    void onCategoryChecked(QTreeWidgetItem* category);
    void onGroupChecked(QTreeWidgetItem* group);
    void askToFixSizes(QTreeWidgetItem* boardItem);
    void copyMaterialFor(QTreeWidgetItem* boardItem);
    void relayout();

    QTreeWidget* tree() const;
    QComboBox* comboOf(QTreeWidgetItem* item) const;
    int scrapSectionCount() const;
    bool isGroupItem(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* groupItemOfIndex(int groupIndex) const;
    // The group list's index of an optimization group (regular, then extra size groups); -1 past them.
    int groupIndexOf(int index) const;
    QList<QTreeWidgetItem*> groupItems() const;
    StockSizeOffer::SheetSize sheetSizeOf(CBoard* board) const;
    const HeightWidth* stockOf(int sizeId) const;

    std::unique_ptr<Ui_MaterialOptimizationWidgetClass> m_ui;
    QList<QPair<int, double>> m_groups;
    QMultiMap<int, int> m_extraSizeGroups;
    QSignalMapper* m_sizeMapper = nullptr;
    ResolveMaterialsDialog* m_conflictsDialog = nullptr;
    QList<CBoard*> m_ignoreList;
    std::unordered_map<int, QTreeWidgetItem*> m_categories;
    QPointer<MaterialsHeaderView> m_header;
    MaterialsItemDelegate* m_delegate = nullptr;
    bool m_docked = true;
    // Read when the tree is built: the stock sizes, the units and each board's sheet sides.
    StockSizeOffer::SizesTable m_sizes;
    bool m_imperial = false;
    QHash<const CBoard*, StockSizeOffer::SheetSize> m_sheetSizes;
    // Boards of the project whose material does not exist, in the order they were met.
    QList<CBoard*> m_withoutMaterial;
    // Boards of the project left out with Ignore, in the order they were met.
    QList<CBoard*> m_ignored;
    int m_noticeHolds = 0;
    bool m_noticeStale = false;
    OptimizerSettingsManager* m_settingsManager = nullptr;
};
