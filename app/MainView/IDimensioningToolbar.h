#pragma once

#include <QWidget>

namespace render {
class IDimensioningCoordinator;
} // namespace render

// The dimension tool bar of one view cell as the main views use it: left of the view, hidden
// until a dimension drawing is opened in that view. The dimensioning tool supplies it through
// DimensioningToolbarServices; without it a cell has none.
class IDimensioningToolbar : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    ~IDimensioningToolbar() override = default;

    // Not owned; the view owns its coordinator.
    virtual void setDimCoord(render::IDimensioningCoordinator* coordinator) = 0;
    virtual void enableShowMode(bool on) = 0;
    virtual void setWireframeChecked(bool checked) = 0;
    // Asks whether a changed drawing is saved (and saves on Yes); the QMessageBox button
    // chosen, No when nothing was changed.
    virtual int askToSaveDim() = 0;
    // Unchecks the tool buttons and emits notifyCloseDimMode with the view number; what was
    // not saved by then is given up.
    virtual void close() = 0;
    // The form has stored the open drawing: nothing is left unsaved.
    virtual void dimensionSaved() = 0;

signals:
    void notifyCloseDimMode(int view);
    void notifyPrintDim(int viewType, int view);
    void notifyWireframeToggled(int view);
};
