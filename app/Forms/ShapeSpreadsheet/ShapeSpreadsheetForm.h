#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"

class CBoard;
class CControlPoint;
class ShapeSpreadsheetWidget;

// The shape control points of the current board, reloaded when a model is loaded, when
// surface-edit mode is switched and when a board's shape changes.
class ShapeSpreadsheetForm : public CAbstractForm
{
    Q_OBJECT
public:
    explicit ShapeSpreadsheetForm(QWidget* parent = nullptr);

    ShapeSpreadsheetWidget* widget() const { return m_widget; }
    void updateControlPointsInfo(IModel* model);
    // For a board whose thickness runs along its width, the point's X and Y change places.
    static void adjustOrientation(const CBoard* board, CControlPoint& point);

protected:
    ICommand* RealApply() override { return nullptr; }
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource source) const override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ShapeSpreadsheetWidget* m_widget;
};
