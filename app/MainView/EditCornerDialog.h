#pragma once

#include "MainView/EditPopupForm.h"
#include "MainView/Ui_EditCornerDialogClass.h"

#include <OgreVector.h>

class IEntity;

// The popup of a corner point of the current item: the corner's position in the views' axes
// (x width, y height, z depth). Apply moves the item so that the corner lands on the typed
// position, as one undoable command; the rotate button asks to turn the item about the corner.
// Any model change but its own closes it.
class EditCornerDialog : public EditPopupForm
{
    Q_OBJECT

public:
    // The frame is parented to the given widget.
    explicit EditCornerDialog(QWidget* parent);

    // corner: an Ogre::AxisAlignedBox::CornerEnum value. False without a current item, without
    // its render object in the main registry or for a value outside 0 to 7.
    bool setCorner(int corner);
    void updateLabels(int corner);

signals:
    void rotateAroundCorner(int corner);

public slots:
    void onOk();
    void onCopy();
    void onPaste();
    void onRotateAroundCorner();
    void onDimChanged();

protected:
    ICommand* RealApply() override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    void EnterNotVierifiedState(std::list<std::string>& messages) override;

private:
    void applyUnits();
    FractionSpinBox* box(int row) const;
    Ogre::Vector3 typedPosition() const;

    Ui_EditCornerDialogClass m_ui;
    Ogre::Vector3 m_cornerPosition = Ogre::Vector3::ZERO;
    IEntity* m_entity = nullptr;
    int m_corner = -1;

    // Shared by every corner popup for the whole run, so a position copied in one is pasted in the next.
    static double s_copyPasteDot[3];
};
