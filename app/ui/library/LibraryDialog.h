#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <memory>

class LibraryTableModel;
class LibraryTableViewDelegate;
class QButtonGroup;
class QItemSelection;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class SearchBox;
class StyledTableView;

// The library browser: the library objects of a category with preview, name, sizes and notes,
// filtered by name (a regular expression; an invalid one matches nothing), renamed and deleted
// at once in the database, and the selected one inserted into the project as one undo step.
// It is accepted only by a successful insertion.
class LibraryDialog : public BaseDialog
{
    Q_OBJECT

public:
    // Takes the model.
    LibraryDialog(LibraryTableModel* model, bool showCategories, QWidget* parent = nullptr);
    ~LibraryDialog() override;

    // Every category, Assemblies first; modal.
    static int showFullLibrary(QWidget* parent);
    static int showAssemblyLibrary(QWidget* parent);
    static int showDoorLibrary(QWidget* parent);
    static int showDrawerLibrary(QWidget* parent);
    static int showHardwareLibrary(QWidget* parent);
    static int showBoardLibrary(QWidget* parent);
    static int showApplianceLibrary(QWidget* parent);

    void clearSelection();

    LibraryTableModel* model() const { return m_model.get(); }
    StyledTableView* table() const { return m_table; }
    QSortFilterProxyModel* proxy() const { return m_proxy; }

public slots:
    void onCellClicked(const QModelIndex& index);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onImport();
    void onAssemblyTypeSelected();
    void onDoorTypeSelected();
    void onDrawerTypeSelected();
    void onHardwareTypeSelected();
    void onBoardTypeSelected();
    void onApplianceTypeSelected();
    void onAddLibraryItem();
    void onSearch(const QString& text);

private:
    static int showLibrary(int category, bool showCategories, QWidget* parent);
    void setupUi();
    void setupTable();
    void connectButtons();
    void selectCategory(int category);
    void renameRecord(int row);
    void deleteRecord(int row);
    // The model's row of a row of the filtered view.
    int sourceRow(const QModelIndex& index) const;
    QPushButton* categoryButton(const char* name, const char* text);

    std::unique_ptr<LibraryTableModel> m_model;
    LibraryTableViewDelegate* m_delegate = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    QWidget* m_categoryRow = nullptr;
    QButtonGroup* m_categoryGroup = nullptr;
    SearchBox* m_searchBox = nullptr;
    StyledTableView* m_table = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_addButton = nullptr;
};
