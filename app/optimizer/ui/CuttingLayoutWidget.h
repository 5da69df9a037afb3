#pragma once

#include "CuttingLayoutWidgetForm.h"
#include "CuttingSolveTask.h"

#include "optimizer/CuttingJob.h"
#include "optimizer/OptimizationResults.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CProject;
class EntryGuard;
class IOptimizer;
class OTVTreeModel;
class QItemSelection;
class QTimer;

// Queues material groups, runs the cutting engine over them and shows the layouts sheet by sheet
// beside the parts tree. A run either blocks (startOptimization, for hidden callers that read
// results at once: reports, the automatic size picker) or goes to a worker with a progress bar
// and Cancel (startOptimizationInBackground, the optimizer window's runs). Only a background
// run changes the project: it marks the boards it took with one undoable command and stores
// its blade and trim widths in the project; a blocking run leaves the project as it was.
class CuttingLayoutWidget : public QWidget
{
    Q_OBJECT
public:
    using EngineFactory = std::function<std::unique_ptr<IOptimizer>()>;

    // Needs a current project. Without a factory the engine is the program's own.
    explicit CuttingLayoutWidget(QWidget* parent = nullptr, EngineFactory factory = EngineFactory());
    // Stops a running solve and waits for it; nothing of it is kept.
    ~CuttingLayoutWidget() override;

    // A group on a stock size already queued (size id 0 or more) joins that group: one
    // material's sheets are shared by all boards cut from them.
    void addOptimizationGroup(int sizeId, const std::vector<CBoard*>& boards, const HeightWidth& stockSize,
                              const QList<QPair<QSizeF, int>>& offcuts);
    void clear();
    // Empties the queue only: the last run's layouts stay shown until the next run is applied.
    void clearGroups();
    bool hasItemsToOptimize() const;
    // The parts tree checks again the boards that runs marked optimized.
    void checkOptimizedItems();
    void refreshOptimizeTreeView();
    QList<int> getAllowedTextureTypes() const;
    CuttingLayoutDrawingControl* getDrawingControl() const;
    void setLayoutWireFrameMode(bool on);
    void setLayoutShowDimension(bool show);
    void setMaterialName(const QString& name);
    void clearView();
    void loadView(int sheet, bool showDimensions);
    void setSheetNumber(int sheet);

    bool isOptimizing() const;
    int getCurrentSheet() const;
    double getBladeWidth() const;
    double getTrimWidth() const;
    const std::vector<ItemIdentifier>& getItemsToOptimize() const;
    OTVTreeModel* getTreeModel() const;
    const CuttingLayoutWidgetForm& form() const;

    // Every sheet of the last run, unfiltered, and those the material type filter lets through.
    OptimizationResults results;
    OptimizationResults filteredResults;

public slots:
    void startOptimization(bool onlyChecked = true);
    void startOptimizationInBackground(bool onlyChecked = true);
    void cancelOptimization();
    void onExpanding(bool expanding);
    void onNext();
    void onPrev();
    void onViewPieceSelected(const ItemIdentifier& identifier);
    void applyFilters();
    void applyFiltersWithNoSheetReset();
    void verifyOptimizationResults();
    void onTreeViewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

signals:
    // Once per completed run that called the engine, when results hold all its sheets.
    void optimizationComplete();
    void optimizationCancelled();
    // Once per run that was not cancelled, after its results (possibly none) are shown.
    void runEnded();
    void exportToDXF();
    void showMaterials();
    void showPurchaseList();
    void reOptimize();

private:
    // What a run reads from the model before it solves; kept until it is applied.
    struct PreparedRun
    {
        std::vector<ItemIdentifier> itemsToOptimize;
        double bladeWidth = 0.0;
        double trimWidth = 0.0;
        std::vector<CuttingJobGroup> jobs;
    };

    void connectControls();
    void placeOverlays();
    void fillBladeWidths(const CProject& project);
    void setupTreeView();
    bool refuseWhileRunning();
    enum RunEffect
    {
        eLeaveProject,
        eChangeProject
    };

    PreparedRun prepare(bool onlyChecked);
    void apply(const PreparedRun& run, const CuttingSolveTask::Outcome& outcome, RunEffect effect);
    void storeWidths(const PreparedRun& run, RunEffect effect);
    void markOptimizedBoards();
    void showRunWarning(const PreparedRun& run, const CuttingSolveTask::Outcome& outcome);
    void onBackgroundFinished();
    void updateProgress();
    void setRunning(bool running);
    void enableResultButtons();
    void showCost(int sheet);

    CuttingLayoutWidgetForm m_form;
    std::unique_ptr<IOptimizer> m_engine;
    CuttingSolveTask* m_task = nullptr;
    QTimer* m_progressTimer = nullptr;
    PreparedRun m_running;
    int m_currentSheet = -1;
    double m_bladeWidth = 0.125;
    double m_trimWidth = 0.0;
    // Holds Optimize back while the trim width refuses what was typed.
    EntryGuard* m_entries = nullptr;
    QList<int> m_allowedTextureTypes;
    std::vector<OptimizationGroup> m_groups;
    QPointer<OTVTreeModel> m_treeModel;
    bool m_selectionConnected = false;
    std::vector<ItemIdentifier> m_itemsToOptimize;
};
