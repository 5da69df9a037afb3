// What the view passes on: outline commands to its contour editor, with the editor's two
// menus, and the editors' reports and the dimensioning entries to its layout and owner.
#include "Views/OgreView.h"

#include "Views/IContourEditor.h"
#include "Views/ViewLayout.h"

#include <QMenu>

namespace render {

namespace {

// Forwards outline commands, reports and dimensioning requests from the view to the object that
// handles them. Each argument-less command goes through run(), which calls the given editor method
// or does nothing while the view has no contour editor. The menu entries name these same OgreView
// methods, so a menu choice and a direct call share one path. Changes by index and closed menus
// end in requestUpdate(), while the argument-less commands leave redrawing to others.
void run(IContourEditor* editor, void (IContourEditor::*operation)())
{
    if (editor)
        (editor->*operation)();
}

} // namespace

void OgreView::deleteSelectedEdge()
{
    run(mContourEditor, &IContourEditor::deleteSelectedEdge);
}

void OgreView::deleteSelectedPoint()
{
    run(mContourEditor, &IContourEditor::deleteSelectedPoint);
}

void OgreView::addPoint()
{
    run(mContourEditor, &IContourEditor::addPoint);
}

void OgreView::addCurvePoint()
{
    run(mContourEditor, &IContourEditor::addCurvePoint);
}

void OgreView::selectedPointToCurve()
{
    run(mContourEditor, &IContourEditor::selectedPointToCurve);
}

void OgreView::selectedEdgeToCurve()
{
    run(mContourEditor, &IContourEditor::selectedEdgeToCurve);
}

void OgreView::selectedEdgeToSegment()
{
    run(mContourEditor, &IContourEditor::selectedEdgeToSegment);
}

void OgreView::selectedPointToFillet()
{
    run(mContourEditor, &IContourEditor::selectedPointToFillet);
}

void OgreView::convertToInscribedCircle()
{
    run(mContourEditor, &IContourEditor::convertToInscribedCircle);
}

void OgreView::convertToInscribedOval()
{
    run(mContourEditor, &IContourEditor::convertToInscribedOval);
}

// With no editor the call ends before requestUpdate(), so a view without a contour is not redrawn
// for nothing.
void OgreView::manualChangeOfContour(int index, int param, double value)
{
    if (!mContourEditor)
        return;
    mContourEditor->movePointManually(index, param, value);
    requestUpdate();
}

void OgreView::manualChangeOfSelection(int index, int column)
{
    if (!mContourEditor)
        return;
    mContourEditor->highlightPoint(index, column);
    requestUpdate();
}

void OgreView::showPointMenu(const QPoint& globalPos)
{
    // The menu lives on the stack, which works because exec() blocks until the menu is closed.
    QMenu menu(this);
    addEntry(menu, tr("Convert to Curve"), &OgreView::selectedPointToCurve, false, false);
    menu.addSeparator();
    addEntry(menu, tr("Point fillet"), &OgreView::selectedPointToFillet, false, false);
    menu.addSeparator();
    addEntry(menu, tr("Delete Point"), &OgreView::deleteSelectedPoint, false, false);
    menu.exec(globalPos);
    // Runs after exec() returns, so a redraw is requested even when the menu was dismissed without
    // a choice.
    requestUpdate();
}

void OgreView::showEdgeMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    addEntry(menu, tr("Add Point"), &OgreView::addPoint, false, false);
    addEntry(menu, tr("Add Curve Point"), &OgreView::addCurvePoint, false, false);
    menu.addSeparator();
    addEntry(menu, tr("Convert to Curve"), &OgreView::selectedEdgeToCurve, false, false);
    addEntry(menu, tr("Convert to Segment"), &OgreView::selectedEdgeToSegment, false, false);
    menu.addSeparator();
    addEntry(menu, tr("Delete Edge"), &OgreView::deleteSelectedEdge, false, false);
    menu.addSeparator();
    addEntry(menu, tr("Convert to circle"), &OgreView::convertToInscribedCircle, false, false);
    addEntry(menu, tr("Convert to oval"), &OgreView::convertToInscribedOval, false, false);
    menu.exec(globalPos);
    requestUpdate();
}

// Re-emits the editor's failure with its three values unchanged, so listeners need to know only
// the view.
void OgreView::slot_movePointManuallyFails(int index, int param, double value)
{
    emit movePointManuallyFails(index, param, value);
}

// The signal is emitted on the layout, not on the view, so listeners connect to the layout. A view
// without one drops the report.
void OgreView::onContourChanged(std::vector<BoardActionData> listData)
{
    if (mLayout)
        emit mLayout->contourChanged(listData);
}

// A view number of -1 means no number to send, and the request is dropped.
void OgreView::onEnterDimensioningMode()
{
    if (mViewNumber != -1)
        emit showNewDimensioningDialogOgre(mViewNumber);
}

// Differs from the Edit variant below only in the flag: true asks for showing, false for editing.
void OgreView::onShowSelectDimensioningDialog4Show()
{
    if (mViewNumber != -1)
        emit showSelectDimensioningDialogOgre(mViewNumber, true);
}

void OgreView::onShowSelectDimensioningDialog4Edit()
{
    if (mViewNumber != -1)
        emit showSelectDimensioningDialogOgre(mViewNumber, false);
}

} // namespace render
