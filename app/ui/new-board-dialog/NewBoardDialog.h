#pragma once

#include "Model/eUnits.h"
#include "commands/INewBoardDialog.h"
#include "ui/dialogs/BaseDialog.h"

#include <QStringList>

#include <array>
#include <string>
#include <utility>

class EntryGuard;
class IMaterial;
class QComboBox;
class QLineEdit;
class QPushButton;
class NumberSpinBox;

namespace BoardWidgets {
class GrainDirectionWidget2;
class MaterialWidget;
class OrientationWidget2;
} // namespace BoardWidgets

// The dialog in which the user describes new boards. It deduces thickness and grain from the
// material or the sizes and accepts only a named board that fits its material's stock.
class NewBoardDialog : public BaseDialog, public INewBoardDialog
{
    Q_OBJECT

public:
    using Directions = std::pair<eDimensionNames, eDimensionNames>;

    explicit NewBoardDialog(QWidget* parent = nullptr);
    ~NewBoardDialog() override;

    int exec() override;

    void setBoardThicknessDirection(eDimensionNames direction) override;
    eDimensionNames boardThicknessDirection() const override;
    void setBoardGrainDirection(eDimensionNames direction) override;
    eDimensionNames boardGrainDirection() const override;
    void setMaterialId(int materialId);
    int materialId() const override;
    void setBoardDim(const geometry::Vec3& dimensions);
    void getBoardDim(geometry::Vec3& dimensions) const override;
    const geometry::Vec3& boardDim() const;
    void setBoardCoords(const geometry::Vec3& coordinates) override;
    void getBoardCoords(geometry::Vec3& coordinates) const override;
    const geometry::Vec3& boardLoc() const;
    void setName(const std::string& name) override;
    std::string name() const { return m_name; }
    void setNotes(const std::string& notes) override;
    std::string notes() const { return m_notes; }
    std::string boardName() const override { return m_name; }
    std::string boardNotes() const override { return m_notes; }
    int boardNumber() const override;
    ItemIdentifier targetContainer() const override;
    void setTargetContainer(const ItemIdentifier& container);
    void resetOrientation();
    bool isBoardInformationValid(QStringList& messages) const;

    // Thickness along the smallest size, grain along the largest; ties keep the order height,
    // width, depth.
    static Directions deduceThicknessAndGrainDirections(const geometry::Vec3& sizes);
    Directions deduceThicknessAndGrainDirectionsFromMaterial() const;
    Directions deduceThicknessAndGrainDirectionsFromData() const;
    // Whether a board of that size (in sizeUnits) and directions can be cut from the material's
    // stock (in the material's own units).
    static bool fitsMaterial(const geometry::Vec3& size, eDimensionNames thickness, eDimensionNames grain,
                             const IMaterial& material, eUnits sizeUnits);
    // Why it cannot: the board's size that is too large and the sheet's, with their unit;
    // empty when it fits.
    static QString misfit(const geometry::Vec3& size, eDimensionNames thickness, eDimensionNames grain,
                          const IMaterial& material, eUnits sizeUnits);

signals:
    void boardNameChanged();
    void boardNotesChanged();

public slots:
    void onDimensionsChanged();
    void onThicknessDirectionChanged();

private:
    void setupUi();
    void updateTargetContainersList();
    void selectDefaultTarget();
    int findTarget(const ItemIdentifier& container) const;
    void setDefaultDimensions();
    void setDirections(const Directions& directions);
    void verifyBoardSettings();
    void onAddBoardClicked();
    void onBoardNameChanged();
    void onMaterialChanged();
    // Marks a size field as the user's at the first key typed into it and at every change of its
    // value the dialog did not make (the arrow keys, the wheel, a paste): a material picked later
    // leaves it.
    void watchTypedSizes();
    // Shows the sizes as the dialog's own, not the user's.
    bool showSizes(const geometry::Vec3& sizes);
    void inform(const QString& text);

    std::string m_name;
    std::string m_notes;

    QLineEdit* m_nameEdit = nullptr;
    QComboBox* m_targetComboBox = nullptr;
    QPushButton* m_viewAllMaterialsButton = nullptr;
    BoardWidgets::MaterialWidget* m_materialWidget = nullptr;
    NumberSpinBox* m_quantity = nullptr;
    BoardWidgets::GrainDirectionWidget2* m_grainDirectionWidget = nullptr;
    BoardWidgets::OrientationWidget2* m_orientationWidget = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_addButton = nullptr;
    EntryGuard* m_entries = nullptr;
    // Which of height, width and depth the user set: a material picked later fills only the
    // others.
    std::array<bool, 3> m_typedSizes{};
    // While the dialog itself puts sizes into the fields.
    bool m_showingSizes = false;
};
