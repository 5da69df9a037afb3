#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"

#include <memory>
#include <vector>

class IconTableItemDelegate;
class IEntity;
class IStandardDataProvider;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class StandardsTableWidget;

// A library browser panel: the library objects of the ticked kinds as a grid of previews and
// as a sortable list, dragged from either onto the design; the selected one is renamed,
// deleted or exported. It reads the library through six providers (owned), one per kind
// index: assemblies, doors, drawers, hardware, boards, appliances.
class StandardsWidget : public CAbstractForm
{
    Q_OBJECT

public:
    static constexpr int kKinds = 6;

    explicit StandardsWidget(QWidget* parent = nullptr);
    ~StandardsWidget() override;

    // The grid's best column count for a width: one per 150 pixels, at least 3 below 4.
    static int optimalColumnCount(int width);

    StandardsTableWidget* iconTable() const { return m_icons; }
    StandardsTableWidget* listTable() const { return m_list; }
    QCheckBox* kindBox(int kind) const { return m_boxes[static_cast<std::size_t>(kind)]; }
    QPushButton* renameButton() const { return m_rename; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* deleteButton() const { return m_delete; }
    const std::vector<int>& activeKinds() const { return m_activeKinds; }

public slots:
    void loadData();
    void onTypeChanged(int state);
    void onSelectionChanged();
    void onRename();
    void onDelete();
    void onExport();

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource source) const override;
    // The grid's resizes: a width that wants another column count reloads the views.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Selected
    {
        IEntity* entity = nullptr;
        IStandardDataProvider* provider = nullptr;
        int modelId = -1;
    };

    void setupUi();
    void createProviders();
    void loadDataImpl(bool keepProviders);
    void addObject(int shown, int kind, int number);
    void connectSelection(bool on);
    void updateButtons();
    Selected selectedObject() const;
    QTableWidgetItem* listNameItemOfCell(int row, int column) const;

    std::vector<std::unique_ptr<IStandardDataProvider>> m_providers;
    std::vector<int> m_activeKinds;
    bool m_imperial = false;
    StandardsTableWidget* m_icons = nullptr;
    StandardsTableWidget* m_list = nullptr;
    IconTableItemDelegate* m_delegate = nullptr;
    std::vector<QCheckBox*> m_boxes;
    QLabel* m_label = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_delete = nullptr;
};
