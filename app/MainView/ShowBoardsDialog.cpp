/*
 * Walks the current project once, when the dialog is constructed, and fills the table with each
 * hidden board it finds. The two member vectors run in parallel and share their index with the
 * table rows, so a row number alone leads from a clicked cell back to its board. A click runs a
 * command on that board at once, and the box is then set from the board's own state. Rows are not
 * collected again after a click, so a board that was just shown keeps its row and can be hidden
 * again from there.
 */
#include "MainView/ShowBoardsDialog.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/IController.h"

#include <QHeaderView>
#include <QTableWidget>

#include <list>

namespace {

constexpr int kNameColumn = 0;
constexpr int kHiddenColumn = 1;

// Each level adds its name and a slash. A board "Plate" of hardware "Hinge" on door "Left" of
// assembly "Base" gets the path "Base/Left/Hinge/Plate".
std::string containerPrefix(const std::string& prefix, const IEntity& container)
{
    return prefix + container.getName() + "/";
}

} // namespace

ShowBoardsDialog::ShowBoardsDialog(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    ui.tbl_hiddenBoards->horizontalHeader()->setDefaultSectionSize(210);
    collectHiddenBoards();
    fillTable();
    // Connected only after the table is filled: every setItem there reports a changed cell, which
    // the slot would otherwise take for a click.
    connect(ui.tbl_hiddenBoards, &QTableWidget::cellChanged, this, &ShowBoardsDialog::OnCellChanged);
}

void ShowBoardsDialog::collectHiddenBoards()
{
    m_hiddenBoards.clear();
    m_pathNames.clear();
    IController* controller = GET_CONTROLLER();
    const CProject* project = controller && controller->accessModel() ? controller->accessModel()->getCurrentProject()
                                                                       : nullptr;
    // Without a controller, model or project both lists stay empty and the table gets no rows.
    if (!project)
        return;
    int id = -1;
    for (int n = 0; const CAssembly* assembly = project->getAssemblyByNumber(n, id); ++n) {
        const std::string prefix = containerPrefix({}, *assembly);
        AddContainerBoards(*assembly, prefix);
        for (int d = 0; const CDoor* door = assembly->getDoorByNumber(d, id); ++d)
            AddContainerBoards(*door, containerPrefix(prefix, *door));
        for (int d = 0; const CDrawer* drawer = assembly->getDrawerByNumber(d, id); ++d)
            AddContainerBoards(*drawer, containerPrefix(prefix, *drawer));
    }
}

template <class Container>
void ShowBoardsDialog::AddContainerBoards(const Container& container, const std::string& prefix)
{
    AddBoards(container, prefix);
    AddHardwareBoards(container, prefix);
}

void ShowBoardsDialog::AddBoards(const CBoardMixinCollection& boards, const std::string& prefix)
{
    int id = -1;
    for (int n = 0; CBoard* board = boards.getBoardByNumber(n, id); ++n) {
        if (!board->isHidden())
            continue;
        // Both vectors grow together here and nowhere else, which keeps their indexes equal. The
        // board pointers are borrowed; the dialog does not delete them.
        m_hiddenBoards.push_back(board);
        m_pathNames.push_back(prefix + board->getName());
    }
}

void ShowBoardsDialog::AddHardwareBoards(const CHardwareMixinCollection& hardware, const std::string& prefix)
{
    int id = -1;
    // A hardware item is itself a collection of boards, so AddBoards can take it directly with a
    // prefix one level longer.
    for (int n = 0; const CHardware* item = hardware.getHardwareByNumber(n, id); ++n)
        AddBoards(*item, containerPrefix(prefix, *item));
}

void ShowBoardsDialog::fillTable()
{
    QTableWidget* table = ui.tbl_hiddenBoards;
    table->setRowCount(static_cast<int>(m_hiddenBoards.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* name = new QTableWidgetItem(QString::fromStdString(m_pathNames[static_cast<std::size_t>(row)]));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, kNameColumn, name);
        auto* hidden = new QTableWidgetItem();
        hidden->setFlags((hidden->flags() & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable);
        table->setItem(row, kHiddenColumn, hidden);
        // The item has to be in the table by now, because setChecked looks it up by its cell.
        setChecked(row, m_hiddenBoards[static_cast<std::size_t>(row)]->isHidden());
        table->setCurrentCell(row, kHiddenColumn);
    }
}

void ShowBoardsDialog::setChecked(int row, bool checked)
{
    // Setting the check state would emit cellChanged again, and OnCellChanged would answer with
    // another command that turns the flag back.
    const QSignalBlocker quiet(ui.tbl_hiddenBoards);
    ui.tbl_hiddenBoards->item(row, kHiddenColumn)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void ShowBoardsDialog::OnCellChanged(int row, int column)
{
    if (column != kHiddenColumn || row < 0 || row >= static_cast<int>(m_hiddenBoards.size()))
        return;
    CBoard* board = m_hiddenBoards[static_cast<std::size_t>(row)];
    // The command captures the board as it is; its flag is turned whatever the box now shows.
    auto* command = new CUpdateBoardCommand(board);
    command->hidden = !command->hidden;
    command->changeSource = board->getType();
    std::list<std::string> messages;
    GET_CONTROLLER()->executeCommand(command, &messages);
    // A refused command leaves the board as it was: the box shows that again.
    setChecked(row, board->isHidden());
}
