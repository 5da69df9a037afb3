#include "commands/CheckMaterialStretchDialog.h"

#include "ui_CheckMaterialStretchDialog.h"

#include "Model/CBoard.h"

CheckMaterialStretchDialog::CheckMaterialStretchDialog(QWidget* parent, const Items& items, eDimensionNames axis,
                                                       double amount)
    : CheckMaterialStretchDialog(parent, items, axis, amount, &CheckMaterialStretchDialog::CheckBoard)
{
}

CheckMaterialStretchDialog::CheckMaterialStretchDialog(QWidget* parent, const Items& items, eDimensionNames axis,
                                                       double amount, const Check& check)
    : QDialog(parent), m_ui(std::make_unique<Ui_CheckMaterialStretchDialog>())
{
    m_ui->setupUi(this);
    m_ui->lbl_text->setMinimumHeight(35);
    for (const auto& item : items) {
        auto* board = dynamic_cast<CBoard*>(item.first);
        std::string exceeded;
        if (board && !check(board, axis, amount, exceeded))
            m_rows.emplace_back(board->getName(), exceeded);
    }
    fillTable();
}

CheckMaterialStretchDialog::~CheckMaterialStretchDialog() = default;

bool CheckMaterialStretchDialog::CheckBoard(CBoard* board, eDimensionNames, double, std::string&)
{
    return board != nullptr;
}

const CheckMaterialStretchDialog::Rows& CheckMaterialStretchDialog::rows() const { return m_rows; }

void CheckMaterialStretchDialog::fillTable()
{
    QTableWidget* table = m_ui->tbl_boards;
    table->setRowCount(static_cast<int>(m_rows.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto& [name, dimension] = m_rows[row];
        int column = 0;
        for (const std::string& text : {name, dimension}) {
            auto* cell = new QTableWidgetItem(QString::fromStdString(text));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, column++, cell);
        }
    }
    if (table->rowCount() > 0)
        table->setCurrentCell(std::max(table->currentRow(), 0), 1);
}
