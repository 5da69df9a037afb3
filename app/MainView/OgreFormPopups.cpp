// The popups for typed values at the handles of the views: a resize handle's size and face
// position, a corner's position.
#include "MainView/OgreForm.h"

#include "MainView/EditCornerDialog.h"
#include "MainView/EditResizeDialog.h"
#include "MainView/IShrinkStretchManager.h"
#include "MainView/OgreViewLayout.h"
#include "Model/IModel.h"
#include "ui/dialogs/BaseDialog.h"

#include "Views/OgreView.h"

namespace {

// The popups open this far below and right of the pointer.
const QPoint kPopupOffset(20, 15);

} // namespace

void OgreForm::connectEditPopups()
{
    for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell) {
        render::OgreView* view = m_layout->getOgreView(cell);
        if (!view)
            continue;
        connect(view, &render::OgreView::editResizePoint, this, &OgreForm::onEditResizePoint);
        connect(view, &render::OgreView::editCornerPos, this, &OgreForm::onEditCornerPos);
    }
}

void OgreForm::onEditResizePoint(const Ogre::Vector3& direction, const QPoint& screenPosition)
{
    IModel* model = controllerModel();
    IEntity* item = model ? model->getCurrentItem() : nullptr;
    if (!item)
        return;
    if (!m_resizePopup) {
        m_resizePopup = new EditResizeDialog(&m_transformer, this);
        // One request is one step of a container drag and its end.
        connect(m_resizePopup, &EditResizeDialog::shrinkStretchResizeRequested, this,
                &OgreForm::onResizeSelectedObject);
        connect(m_resizePopup, &EditResizeDialog::shrinkStretchResizeRequested, this, &OgreForm::onFinishResize);
        // A container's resize started with the popup; closing it ends that resize and its ghost.
        connect(m_resizePopup->frame(), &QDialog::rejected, this, [this] {
            if (IShrinkStretchManager::isSupported(resizedEntity()))
                onFinishResize();
        });
    }
    m_resizePopup->setResizeDirection(direction);
    m_resizePopup->setResizeEntity(item);
    // A board's transform is the popup's own.
    if (IShrinkStretchManager::isSupported(item))
        onStartResize(direction);
    m_resizePopup->showAt(screenPosition + kPopupOffset);
}

void OgreForm::onEditCornerPos(int corner, const QPoint& screenPosition)
{
    // The frame owns its popup.
    if (m_cornerPopup)
        delete m_cornerPopup->frame();
    m_cornerPopup = new EditCornerDialog(this);
    if (!m_cornerPopup->setCorner(corner))
        return;
    connect(m_cornerPopup, &EditCornerDialog::rotateAroundCorner, this, &OgreForm::rotateAroundCornerRequest);
    m_cornerPopup->showAt(screenPosition + kPopupOffset);
}
