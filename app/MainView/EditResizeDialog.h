#pragma once

#include "MainView/EditPopupForm.h"
#include "MainView/Ui_EditResizeDialogClass.h"

#include <OgreVector.h>

class EntityTransformer;
class FractionSpinBox;
class IEntity;

// The popup of a resize handle: the position of the face the handle moves and the item's
// size along the handle's direction, each set from the other. Apply resizes a board through
// the main view form's transformer as one undoable command; any other item is handed back
// through shrinkStretchResizeRequested. Any model change but its own closes it.
class EditResizeDialog : public EditPopupForm
{
    Q_OBJECT

public:
    // The transformer is the main view form's and outlives the popup; the frame is parented
    // to the given widget.
    EditResizeDialog(EntityTransformer* transformer, QWidget* parent);
    ~EditResizeDialog() override;

    // One of the six unit vectors; any other leaves the labels and the transformer as they are.
    void setResizeDirection(const Ogre::Vector3& direction);
    // Starts the transformer's transform of the entity and shows its values.
    void setResizeEntity(IEntity* entity);

signals:
    void shrinkStretchResizeRequested(float amount);

public slots:
    void onOk();
    void onDimChanged(double value);
    void onPosChanged(double value);

protected:
    ICommand* RealApply() override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    void EnterNotVierifiedState(std::list<std::string>& messages) override;

private:
    void applyUnits();
    void applyUnits(FractionSpinBox& box, bool imperial);
    // The face's shift for a size change, and back: the near face moves against the growth,
    // and a turned entity moves the face by the growth's share along the axis.
    double positionShift(double sizeChange) const;
    // False where the axis is turned (almost) square to itself, which no size change can move.
    bool sizeChange(double positionShift, double& change) const;
    // Shows again what the transform this popup started hid.
    void finishOwnTransform();

    Ui_EditResizeDialogClass m_ui;
    EntityTransformer* m_transformer;
    double m_startSize = 0.0;
    double m_startPosition = 0.0;
    // The entity whose transform this popup started and has not finished; null when none.
    IEntity* m_ownTransform = nullptr;
};
