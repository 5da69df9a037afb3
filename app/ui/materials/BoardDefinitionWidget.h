#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"

#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"

#include <memory>

class CBoard;
class MaterialTypeRadios;
class OrientationSync;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

// A panel for the current board: its material chosen in a table of all materials by type,
// its thickness direction and its grain direction, each choice applied at once as one board
// update through the controller. It builds no command in the verify-and-apply cycle.
class BoardDefinitionWidget : public CAbstractForm
{
    Q_OBJECT

public:
    explicit BoardDefinitionWidget(QWidget* parent = nullptr);
    ~BoardDefinitionWidget() override;

    void loadTextures();
    void loadBoardData(CBoard* board);
    void selectMaterialById(int materialId);
    // 0 without a current row.
    int getSelectedTextureId() const;

    QTableWidget* table() const { return m_table; }
    QPushButton* orientationButton(int thicknessDirection) const { return m_orientation[thicknessDirection]; }
    QRadioButton* grainRadio(int grainDirection) const { return m_grain[grainDirection]; }
    QRadioButton* typeRadio(int type) const;
    QPushButton* newMaterialButton() const { return m_newMaterial; }
    QWidget* boardContent() const { return m_content; }
    QWidget* placeholder() const { return m_placeholder; }

public slots:
    void onTextureSelectionChanged();
    void onBoardUpdated();
    void onThicknessDirChanged(bool checked);
    void onGrainDirectionChanged(bool checked);
    void onSwitchTextureType(int typeFilter);
    void onNewMaterial();
    void onMaterialsChanged();

protected:
    void showEvent(QShowEvent* event) override;
    ICommand* RealApply() override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override;
    bool FilterUpdateSources(eElementChangeSource source) const override;

private:
    void buildForm();
    void setupTable();
    void reload();
    void appendRow(const IMaterial& material);
    const IMaterial* materialOfRow(int row) const;
    int chooseRowLike(const IMaterial* remembered) const;
    void checkOrientation(int thicknessDirection);
    static CBoard* currentBoard();

    QWidget* m_content = nullptr;
    QWidget* m_placeholder = nullptr;
    QPushButton* m_orientation[3] = {};
    QRadioButton* m_grain[4] = {};
    MaterialTypeRadios* m_types = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_newMaterial = nullptr;

    EntityCollection<IMaterial> m_materials;
    int m_thicknessDirection = -1;
    // Any direction until the first board is loaded.
    int m_grainDirection = 3;
    int m_typeFilter = 4;
    bool m_loading = false;
    std::unique_ptr<OrientationSync> m_sync;
};
