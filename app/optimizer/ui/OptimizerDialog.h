#pragma once

#include "optimizer/OptimizationResults.h"
#include "optimizer/ui/OptimizerDialogForm.h"
#include "ui/dialogs/BaseDialog.h"

#include <memory>
#include <vector>

class CActionInfo;
class OptimizerSettingsManager;

// The optimizer window: the material groups of the current project above their cutting
// layout, with the commands that rebuild the groups, cut them in the background, export the
// layouts as DXF, write the purchase list and open the materials. The material list can float
// as a window of its own. The window follows the model: a project change closes it, and
// boards or materials added or removed rebuild its groups.
class OptimizerDialog : public BaseDialog
{
    Q_OBJECT
public:
    // Without a factory the layout cuts with the program's own engine.
    explicit OptimizerDialog(QWidget* parent = nullptr, CuttingLayoutWidget::EngineFactory engine = {});
    ~OptimizerDialog() override;

    const OptimizerDialogForm& form() const { return *m_form; }
    // The material list, docked or floating.
    MaterialOptimizationWidget* materialList() const { return m_form->materialListWidget; }
    bool isRunning() const { return m_running; }

public slots:
    void openMaterials();
    void onAutoSizePicker();
    void onCutBtn();
    void onPurchaseListReport();
    void onExport();
    void onOptimizationComplete();
    void onSizeChanged();
    void onSaveBtn();
    void onNewBtn();
    void onDelBtn();
    void onChooseConfiguration(const QString& text);
    void onCutRequest();
    void onMaterialSetupChanged();
    void onUndockRequest();
    void onDockRequest();
    void onClose();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectForm();
    void followModel();
    void onModelChanged(const std::vector<CActionInfo>& records);
    void setupSettingsList();
    // Groups rebuilt and the layout emptied: the groups no longer match what it shows.
    void updateMaterialGroups();
    // Groups rebuilt for a run; the layout shown stays until the run is applied.
    void replaceGroups();
    void addGroups();
    // When every checked group is refused, one line per group naming its material and the
    // reason; otherwise empty.
    QString refusalOfCheckedGroups() const;
    // Every run this window starts goes to the background.
    void startRun();
    void onRunEnded();
    void onRunCancelled();
    void queueGroupsOnceValid(bool valid);
    void setCommandsEnabled(bool enabled);
    void writePurchaseList();

    std::shared_ptr<OptimizerDialogForm> m_form;
    std::shared_ptr<OptimizerSettingsManager> m_settingsManager;
    bool m_firstShow = true;
    bool m_sizesChanged = false;
    int m_projectId = -1;
    std::unique_ptr<MaterialOptimizationWidget> m_floatingPanel;
    bool m_running = false;
    bool m_purchaseListAfterRun = false;
};
