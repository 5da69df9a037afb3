#pragma once

#include "MainView/Ui_ShowBoardsDialogClass.h"

#include <QDialog>

#include <string>
#include <vector>

class CBoard;
class CBoardMixinCollection;
class CHardwareMixinCollection;

// Lists the hidden boards of the current project, each with its path of containers and a
// check box; every click on a box hides or shows its board as one undoable command.
class ShowBoardsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ShowBoardsDialog(QWidget* parent);

    // In table row order.
    const std::vector<CBoard*>& hiddenBoards() const { return m_hiddenBoards; }
    const std::vector<std::string>& pathNames() const { return m_pathNames; }

    const Ui_ShowBoardsDialogClass& form() const { return ui; }

private slots:
    void OnCellChanged(int row, int column);

private:
    void collectHiddenBoards();
    // The container's own hidden boards and then those of its hardware, under the prefix.
    template <class Container>
    void AddContainerBoards(const Container& container, const std::string& prefix);
    void AddBoards(const CBoardMixinCollection& boards, const std::string& prefix);
    void AddHardwareBoards(const CHardwareMixinCollection& hardware, const std::string& prefix);
    void fillTable();
    void setChecked(int row, bool checked);

    Ui_ShowBoardsDialogClass ui;
    std::vector<CBoard*> m_hiddenBoards;
    std::vector<std::string> m_pathNames;
};
