#pragma once

#include "Forms/BoardPanelForm.h"

class CBoard;

// The dock panel of one board seen from outside (in an assembly, a door, a drawer or a
// hardware item): name, directions, size and location, material and notes, each edit one
// board update; and the board's actions.
class BoardForm : public BoardPanelForm
{
    Q_OBJECT
public:
    explicit BoardForm(QWidget* parent = nullptr, eElementChangeSource boardType = eBoardInAssembly);

    void setBoardType(eElementChangeSource boardType);
    void ItemDeleteAction() override;
    QString getMessageGroup() const override;

    int getTextureID() const;

public slots:
    void setDefaults() override;
    void onDimLocWidgetVerified();
    void onAddToLibrary();
    void onDelete();
    void onClone();
    void onCloneAndSpace();
    void onCloneAndMirror();
    void onShowBoardDetails();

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
    // Runs a command of the board's actions; refusals are shown over the panel.
    bool execute(ICommand* command);
    CBoard* currentBoard(ItemIdentifier* identifier = nullptr) const override;
    bool slantEditMode() const;
};
