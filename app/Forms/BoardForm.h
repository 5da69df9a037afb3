#pragma once

#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

class CBoard;
class GeneralDimLocWidget;
namespace BoardWidgets {
class GrainDirectionWidget;
class MaterialWidget;
class OrientationWidget2;
} // namespace BoardWidgets

// The dock panel of one board seen from outside (in an assembly, a door, a drawer or a
// hardware item): name, directions, size and location, material and notes, each edit one
// board update; and the board's actions.
class BoardForm : public AbstractDockablePanelForm
{
    Q_OBJECT
public:
    explicit BoardForm(QWidget* parent = nullptr, eElementChangeSource boardType = eBoardInAssembly);

    void setBoardType(eElementChangeSource boardType);
    void ItemDeleteAction() override;
    GeneralDimLocWidget* getDimLocWidget() const override;
    QString getMessageGroup() const override;

    eDimensionNames getThicknessDirection() const;
    eDimensionNames getGrainDirection() const;
    void setThicknessDirection(eDimensionNames direction);
    void setGrainDirection(eDimensionNames direction);
    int getTextureID() const;

public slots:
    void setDefaults() override;
    void warningBoardWithAttributesChanges();
    void onDimLocWidgetVerified();
    void onAddToLibrary();
    void onDelete();
    void onClone();
    void onCloneAndSpace();
    void onCloneAndMirror();
    void onShowBoardDetails();
    void onBlinking(QColor* p_pColor) override;

protected:
    ICommand* RealApply() override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override;
    bool FilterUpdateSources(eElementChangeSource source) const override;
    void EnterNotVierifiedState(std::list<std::string>& messages) override;
    void LeaveNotVierifiedState() override;

private:
    void setupUi();
    void updateTitle();
    void load(IModel* model);
    void loadJoineryShift(CBoard& board);
    void setEditable(IModel* model);
    void onDimensionModeRecord(IModel* model, ActionDetails* details);
    void onThicknessChanged();
    // Runs a command of the board's actions; refusals are shown over the panel.
    bool execute(ICommand* command);
    CBoard* currentBoard(ItemIdentifier* identifier = nullptr) const;
    bool slantEditMode() const;

    eElementChangeSource m_boardType;
    bool m_plainBoard = true;

    GeneralDimLocWidget* m_nameWidget = nullptr;
    GeneralDimLocWidget* m_sizeWidget = nullptr;
    GeneralDimLocWidget* m_notesWidget = nullptr;
    BoardWidgets::OrientationWidget2* m_orientationWidget = nullptr;
    BoardWidgets::GrainDirectionWidget* m_grainWidget = nullptr;
    BoardWidgets::MaterialWidget* m_materialWidget = nullptr;
    QWidget* m_actionsPage = nullptr;
};
