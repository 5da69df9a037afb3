// The popups for typed values at the handles of the views: a corner's position.
#include "MainView/OgreForm.h"

#include "MainView/EditCornerDialog.h"
#include "MainView/OgreViewLayout.h"
#include "ui/dialogs/BaseDialog.h"

#include "Views/OgreView.h"

namespace {

// The popups open this far below and right of the pointer.
const QPoint kPopupOffset(20, 15);

} // namespace

void OgreForm::connectEditPopups()
{
    for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell) {
        if (render::OgreView* view = m_layout->getOgreView(cell))
            connect(view, &render::OgreView::editCornerPos, this, &OgreForm::onEditCornerPos);
    }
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
