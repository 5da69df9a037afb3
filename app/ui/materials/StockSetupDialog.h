#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/materials/Ui_StockSetupDialogClass.h"

#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"
#include "Shell/HeightWidth.h"

#include <QString>

#include <memory>
#include <set>

class MaterialPickerWidget;
class MaterialSizeFilterWidget;
class MaterialSizeVisibilityFilter;
class EntryGuard;
class QSignalMapper;

// The "Stock" dialog: the configuration's stored stock sizes of the project's units, one row
// each, listed by material type and column filters, with a last row for a new size. Each
// listed row carries its stored size id; add, clone, edit and delete change exactly that size
// in the configuration, and OK writes the configuration file when anything changed. A row's
// values live in its cell items; its editing widgets are made when it first comes into view.
class StockSetupDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum Column {
        ColMaterial = 0,
        ColWidth,
        ColLength,
        ColThickness,
        ColGrain,
        ColSupplier,
        ColCostPerUnit,
        ColCostPerVolume,
        ColCurrency,
        ColNotes,
        ColClone,
        ColAddDelete,
        ColSizeId,
        ColumnCount
    };
    // Material types are 0 Solid Lumber, 1 Sheet Goods, 2 Other, 3 Objects; this lists all.
    static constexpr int kAllTypes = 4;

    explicit StockSetupDialog(QWidget* parent = nullptr);
    ~StockSetupDialog() override;

    // Presets the new-size row with a material and, when above 0, a thickness; focus puts the
    // keyboard in its width cell.
    void initNewSize(int materialId, int type, double thickness, bool focus);

    QTableWidget* table() const { return m_ui.materialDimsTable; }
    const Ui_StockSetupDialogClass& form() const { return m_ui; }
    MaterialSizeFilterWidget* filterWidget() const { return m_filterWidget.get(); }
    bool isModified() const { return m_modified; }

    void loadTextures();
    void saveToConfig();

public slots:
    void onSwitchMaterialType(bool checked);
    void onSwitchMaterialType(int type);
    bool onMaterialsAddDelBtn(int row);
    void onMaterialsCloneBtn(int row);
    void onMaterialsEdit(int row);
    void onSortMaterialSizes(int column);
    void updateHeaderNumbers();
    void onOK();
    void onBackupsClicked();
    void showFilterWidget(const QPoint& position);
    void onFilterApplied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectSignals();
    void setupTable();
    void loadFromConfig();
    void showOtherUnitsNote(int count);
    void clearRows();
    void colourHeaders();
    void appendNewSizeRow(const HeightWidth* values);
    // A row of items only; its widgets come with placeRowWidgets.
    void insertMaterialDimRow(int row, const HeightWidth& size, int sizeId);
    void writeRowItems(int row, const HeightWidth& size);
    void storeRowItems(int row);
    void placeVisibleRows();
    void placeRowWidgets(int row);
    void clearNewSizeRow();
    void showDuplicate(int row);
    void blockSignals(bool block);
    bool updateDuplicatesInfo();
    void updateDuplicatesRows();
    bool getSize(int row, HeightWidth& size) const;
    bool getUnsavedSize(HeightWidth& size) const;
    const IMaterial* findMaterial(int materialId) const;
    bool checkUnsavedMaterialSizes();
    void remapSignalMappers();
    void afterRowsChanged();
    bool addNewSize(int row);
    // True when the size holds every board of its material in the project, or the user, told
    // which boards it cannot hold, takes it all the same.
    bool keepsItsBoards(const HeightWidth& size) const;
    void deleteSize(int row);
    int sizeIdAt(int row) const;
    int lastRow() const;
    int projectUnits() const;
    void warn(const QString& text) const;

    Ui_StockSetupDialogClass m_ui;
    QSignalMapper* m_addDeleteMapper;
    QSignalMapper* m_cloneMapper;
    QSignalMapper* m_spinMapper;
    // OK waits while a size or cost holds a text its cell refuses.
    EntryGuard* m_entryGuard;
    QSignalMapper* m_comboMapper;
    QSignalMapper* m_lineEditMapper;
    MaterialPickerWidget* m_picker;
    EntityCollection<IMaterial> m_materials;
    int m_typeFilter = kAllTypes;
    std::unique_ptr<MaterialSizeVisibilityFilter> m_filter;
    std::unique_ptr<MaterialSizeFilterWidget> m_filterWidget;
    std::set<QString> m_duplicates;
    bool m_modified = false;
};
