#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/materials/Private/ReplaceMaterialTableModel.h"

#include <vector>

class CActionInfo;
class QCheckBox;
class QListWidget;
class QPushButton;
class StyledTableView;

// Swaps materials on the boards of the current project, or of one container: a row per
// material in use, each replacement applied at once as one undo step. Cancel & Reset puts the
// boards of the shown scope back. While replacements are pending, an outside change of the
// model asks first whether to keep them.
class ReplaceMaterialDialog : public BaseDialog
{
    Q_OBJECT
public:
    // The list item role that holds a container's identifier.
    static constexpr int kContainerIdentifierRole = Qt::UserRole + 200;

    explicit ReplaceMaterialDialog(QWidget* parent = nullptr);
    ~ReplaceMaterialDialog() override;

    // Closes the dialog; with replacements pending asks whether to keep them.
    void tryClose();

private:
    void setupUi();
    void setupTable();
    void setupContainersList();
    void connectContainersList();
    void placeChangeButtons();
    void onCancelAndReset();
    void onChangeAllMaterialsClicked();
    void onChangeMaterialClicked();
    QModelIndex buttonCell(const QWidget* button) const;
    void onMaterialReplaced(int materialId, const ReplaceMaterialTableModel::BoardSet& boards);
    void onContainerItemSelected();
    void onFillAllProjectElements(bool wholeProject);
    void onModelsIsAboutToChange(bool& requestCancel);
    void onModelChanged(const std::vector<CActionInfo>& records);
    void onApplicationStateChanged(Qt::ApplicationState state);
    // The material picked in the materials dialog; -1 when none was.
    int pickMaterial();

    QCheckBox* m_totalProjectCheckBox = nullptr;
    QListWidget* m_containersList = nullptr;
    StyledTableView* m_tableView = nullptr;
    QPushButton* m_changeAllButton = nullptr;
    QPushButton* m_cancelAndResetButton = nullptr;
    QPushButton* m_okButton = nullptr;
    ReplaceMaterialTableModel* m_model = nullptr;
    bool m_replacingInProgress = false;
};
