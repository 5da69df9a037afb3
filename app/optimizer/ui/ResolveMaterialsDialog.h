#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QList>

#include <memory>

class CBoard;
class MaterialOptimizationWidget;
class Ui_ResolveMaterialsDialogClass;

// The small floating list of boards that do not fit their stock, from which the user adds a
// stock size, leaves a board out, goes to it in the design or quits the optimizer.
class ResolveMaterialsDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The widget is not owned and must outlive the dialog.
    ResolveMaterialsDialog(MaterialOptimizationWidget* widget, QWidget* parent);
    ~ResolveMaterialsDialog() override;

    // One entry per board, the first selected.
    void setConflictingBoards(const QList<CBoard*>& boards);

signals:
    void resolutionApplied();
    void ignoreBoard();
    void quit();

public slots:
    void onAddMatSizeBtn();
    void onIgnoreBtn();
    void onSelPartsInDesBtn();
    void onQuitBtn();

private:
    CBoard* currentBoard() const;

    std::unique_ptr<Ui_ResolveMaterialsDialogClass> m_ui;
    MaterialOptimizationWidget* m_widget;
};
