#pragma once

#include <QWidget>

#include <memory>

class IMaterial;

// A compact material chooser: type radios over a table of names and thumbnails. A pick (OK or
// a double-click) is announced with materialSelected. One picker may serve as the drop-down of
// many material combo boxes. In edit mode New Material takes OK's place.
class MaterialPickerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialPickerWidget(QWidget* parent = nullptr);
    ~MaterialPickerWidget() override;

    // 0 Solid Lumber, 1 Sheet Goods, 2 Other, 3 Objects, 4 all types. The table is not reloaded.
    void setMatType(int type);
    void setEnabledSwitchType(bool enabled);
    // Reloads the table for the type set last.
    void reloadMaterials();
    // Selects the row of the material; nothing when it is not listed.
    void setCurrentMat(int materialId);
    // Empty when the picker has no such material.
    QString getMatName(int materialId) const;
    // The current row's material, the picker's own until the next reload; null without one.
    IMaterial* getCurrentMaterial() const;
    void setEditMode(bool edit);

signals:
    void materialSelected(const QString& name, int materialId);
    void currentMaterialChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onTypeToggled(int type, bool on);
    void onOkBtn();
    void onCellDoubleClicked(int row, int column);
    void onNewMaterialBtn();
    void announceRow(int row);

    class MaterialPickerWidgetImpl;
    std::unique_ptr<MaterialPickerWidgetImpl> m_impl;
};
