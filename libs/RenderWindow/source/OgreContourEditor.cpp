/*
 * Sets up and tears down the outline editor and passes settings to its tool bar. The constructor
 * creates the overlay before the first update. The tool bar is made once, on request, and
 * getToolBar returns null until then.
 */
#include "OgreContourEditor.h"

#include "Board.h"
#include "ShapeGUI/ShapeToolBar.h"

OgreContourEditor::OgreContourEditor(render::Board* board)
    : mBoard(board)
{
    createOverlay();
    update();
}

// The tool bar was given a pointer to this editor, so it goes first.
OgreContourEditor::~OgreContourEditor()
{
    mToolBar.reset();
    destroyOverlay();
}

void OgreContourEditor::setListeners(Listeners listeners)
{
    mListeners = std::move(listeners);
}

void OgreContourEditor::setFractionalInfo(bool fractional)
{
    emit updateFractionalRepresentation(fractional);
    if (mToolBar)
        mToolBar->setFractionalInfo(fractional);
}

void OgreContourEditor::createShapeToolBar(const ShapeFieldLimits& limits)
{
    if (mToolBar)
        return;
    mToolBar = std::make_unique<ShapeToolBar>(this, limits);
    mToolBar->setAllowedAreas(Qt::LeftDockWidgetArea);
    mToolBar->setObjectName(QStringLiteral("OgreContourEditorShapeToolBar"));
}

QWidget* OgreContourEditor::getToolBar() const
{
    return mToolBar.get();
}
