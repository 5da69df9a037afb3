#pragma once

#include "ui/dialogs/BaseDialog.h"

class CalculatorSpinBox;
class EntryGuard;
class IMaterial;
class MaterialCommandBase;
class QAbstractItemModel;
class QButtonGroup;
class NumberSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class SwitchWidget;
class TexturesCombobox;

namespace BoardWidgets
{
class GrainDirectionWidget;
}

// Creates one material or changes one: the fields are checked while the user types, and Ok
// hands the values to a material command run by the controller. A refused command's messages
// are shown and the dialog stays open with what was typed.
class NewMaterialDialog : public BaseDialog
{
    Q_OBJECT
public:
    // The model is the caller's material table model; a null material means adding.
    NewMaterialDialog(QAbstractItemModel* tableModel, QWidget* parent, IMaterial* material);
    ~NewMaterialDialog() override;

    void loadMaterial(IMaterial* material);
    void setStockSize(double length, double width, double thickness);
    // 0 Solid Lumber, 1 Sheet Goods, 2 Other, 3 Objects, -1 when no radio is on.
    int selectedMaterialType() const;

    // The folder of the last texture picture chosen in this run.
    static QString mLastTexturePath;

private:
    void setupUi();
    void setupUnits(int units);
    void updateMaterialDimensions();
    void verifyMaterialSettings();
    QStringList verificationMessages() const;
    void onOpacityChanged(int value);
    void onAddNewTexture();
    void onAddNewColor();
    void onAccepted();
    void setupMaterialCommandData(MaterialCommandBase& command) const;

    QLineEdit* m_nameEdit = nullptr;
    BoardWidgets::GrainDirectionWidget* m_grainDirectionWidget = nullptr;
    QButtonGroup* m_materialTypeRadioGroup = nullptr;
    TexturesCombobox* m_textureComboBox = nullptr;
    QPushButton* m_addNewTexture = nullptr;
    QPushButton* m_addNewColorButton = nullptr;
    CalculatorSpinBox* m_widthSpinbox = nullptr;
    CalculatorSpinBox* m_lengthSpinbox = nullptr;
    CalculatorSpinBox* m_thicknessSpinbox = nullptr;
    QLabel* m_opacityPercentLabel = nullptr;
    QSlider* m_opacitySlider = nullptr;
    NumberSpinBox* m_horizontalScale = nullptr;
    NumberSpinBox* m_verticalScale = nullptr;
    NumberSpinBox* m_costPerUnit = nullptr;
    EntryGuard* m_entries = nullptr;
    SwitchWidget* m_unitSystemSwitcher = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_okButton = nullptr;

    IMaterial* m_material = nullptr;
    QAbstractItemModel* m_tableModel = nullptr;
    double m_length = 0;
    double m_width = 0;
    double m_thickness = 0;
};
