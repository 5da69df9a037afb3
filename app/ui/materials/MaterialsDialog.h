#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QPointer>
#include <QSet>

#include <memory>

class IMaterial;
class MaterialTableModel;
class MaterialTableTypeProxyFilter;
class MaterialsStyledDelegate;
class QAction;
class QButtonGroup;
class QPushButton;
class SearchBox;
class StyledTableView;

// Every material of the database with its thumbnail and attributes, narrowed by type and name;
// add, edit, clone and delete, and the way to the material backups. In pick mode (after
// construction) the caller runs it and reads mSelectedMaterialId when it is accepted; in
// browse mode its button reads "Ok" and a double-click does nothing.
class MaterialsDialog : public BaseDialog
{
    Q_OBJECT
public:
    // Type filter ids of the filter buttons, handed to the proxy and stored as the last one.
    static constexpr int kAllTypes = 1000;

    explicit MaterialsDialog(QWidget* parent = nullptr);
    ~MaterialsDialog() override;

    void setBrowseMode(bool browse);
    // A fresh table model read from the database; the filters stay.
    void refreshData();
    // Writes the text into the search box and applies it at once.
    void filterMaterialsByName(const QString& name);
    // True shows the button.
    void hideEdit(bool visible);
    void hideAddNew(bool visible);

    // The action that opens the material backups, installed once by the application; without
    // one Backup does nothing. Not owned.
    static void setBackupAction(QAction* action);

    // The database id of the material whose row became current last; -1 before.
    int mSelectedMaterialId = -1;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    void setupTable();
    void onTypeFilter(int type);
    void onCurrentChanged(const QModelIndex& current);
    void onDoubleClicked();
    void onCellClicked(const QModelIndex& index);
    void onEdit();
    void onAddNew();
    void showNewestOf(const QSet<int>& earlierIds);
    void onBackup();
    void cloneMaterial(const QModelIndex& index);
    void deleteMaterial(const QModelIndex& index);
    void refuseDeletion(const QStringList& users, bool withLibraryObjects);
    IMaterial* materialOf(const QModelIndex& proxyIndex) const;

    QWidget* m_headerWidget = nullptr;
    QPushButton* m_addNewButton = nullptr;
    QButtonGroup* m_filterGroup = nullptr;
    SearchBox* m_searchBox = nullptr;
    StyledTableView* m_materialsTable = nullptr;
    QPushButton* m_editMaterialButton = nullptr;
    QPushButton* m_backupButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_applyButton = nullptr;
    MaterialTableModel* m_sourceModel = nullptr;
    MaterialTableTypeProxyFilter* m_proxy = nullptr;
    std::unique_ptr<MaterialsStyledDelegate> m_delegate;
    bool m_browse = false;
    bool m_resized = false;

    static QPointer<QAction> s_backupAction;
};
