#pragma once

#include "Forms/IRotationSetupForm.h"
#include "Forms/Ui_RotationWidgetClass.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include "Model/ItemIdentifier.h"
#include "Model/eRotationAngles.h"

#include <OgreAxisAlignedBox.h>

#include <QList>

#include <array>

class ContainerPreviewManager;
class IEntity;
class QSlider;
class EntryGuard;
class NumberSpinBox;

// The dock panel that turns the current item: quick turns about Z, an angle per axis with a
// live ghost of the turned item, a Rotate button per axis, Done and Cancel. Every turn is one
// command; Cancel reverses, as one new command, the turns the panel made since it was shown.
class RotationWidget : public AbstractDockablePanelForm, public IRotationSetupForm
{
    Q_OBJECT
public:
    // The preview is the main window's ghost (not owned); it may be null.
    RotationWidget(QWidget* parent, ContainerPreviewManager* preview);
    ~RotationWidget() override;

    // -1, or any value that names no corner, stands for the origin corner.
    void setPivotCorner(int corner) override;
    QString getMessageGroup() const override;

signals:
    void closeRequested();
    void rotation90Requested();
    void rotation180Requested();
    void rotation270Requested();

public slots:
    void updatePreview();
    void onDoneClicked();
    void onCancelClicked();
    void onRotateXClicked();
    void onRotateYClicked();
    void onRotateZClicked();
    void onRotationValueChanged(int value);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    ICommand* RealApply() override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource source) const override;
    void EnterNotVierifiedState(std::list<std::string>& messages) override;
    void LeaveNotVierifiedState() override {}

private:
    void setupUserInterface();
    void updateUserInterface();
    // X, Y and Z in that order.
    std::array<NumberSpinBox*, 3> spinBoxes() const;
    std::array<QSlider*, 3> sliders() const;
    void showAngles(const IEntity& entity);
    // The item being turned, found afresh in the model: it may have been deleted meanwhile.
    IEntity* currentEntity() const;
    void applyRotation(int angleX, int angleY, int angleZ);
    void doQuickRotate(eRotationAngles angle);
    void resetPivotCorner();

    Ui_RotationWidgetClass m_ui;
    ContainerPreviewManager* m_preview;
    ItemIdentifier m_entity;
    int m_anglesToApply[3] = {0, 0, 0};
    // The ids of the panel's turns that the controller accepted since the panel was shown.
    QList<int> m_commandIds;
    int m_undoCountAtShow = 0;
    Ogre::AxisAlignedBox::CornerEnum m_pivotCorner = Ogre::AxisAlignedBox::FAR_LEFT_BOTTOM;
    // The id of the turn handed to the edit cycle, until the controller has decided on it.
    int m_pendingCommandId = -1;
};
