#pragma once

#include <QComboBox>

#include <memory>

class MaterialPickerWidget;
class QSignalMapper;
class QTableWidget;

// One material's name in a table cell; its drop-down is a material picker, which may be shared
// by many combo boxes and is connected to this one only while its drop-down is open.
class MaterialComboBox : public QComboBox
{
    Q_OBJECT
public:
    // The picker is not owned and may be null (the standard list opens then).
    explicit MaterialComboBox(MaterialPickerWidget* picker, QWidget* parent = nullptr);
    ~MaterialComboBox() override;

    void showPopup() override;
    void hidePopup() override;

    // -1 while no material is chosen.
    int getMaterialId() const;
    // Without a picker nothing happens.
    void setMaterialId(int materialId);
    void clearMaterial();

public slots:
    void onMaterialSelected(const QString& name, int materialId);

private:
    class MaterialComboBoxImpl;
    std::unique_ptr<MaterialComboBoxImpl> m_impl;
};

namespace QTableWidgetUtility
{
// A material combo box in the cell, mapped to its row, over a sortable item with sort value 0;
// the table owns both. The picker serves every row.
MaterialComboBox* setMaterialComboBox(QTableWidget* table, int row, int column, MaterialPickerWidget* picker,
                                      QSignalMapper* mapper);
}
