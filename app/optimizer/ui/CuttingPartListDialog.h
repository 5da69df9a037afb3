#pragma once

#include <QDialog>

class COptimizedPiece;
class QTableWidget;

// The pieces of a cutting layout as a table, one row each, kept on top of the window.
class CuttingPartListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CuttingPartListDialog(QWidget* parent = nullptr);

    // Writes row r, growing the table to r + 1 rows. A piece whose board is gone from the model
    // shows only what the piece itself holds.
    void addPiece(const COptimizedPiece& piece, int row);
    void clear();
    QTableWidget* table() const;

public slots:
    // A negative row selects none.
    void onPartSelected(int row);

signals:
    void tableRowSelected(int row);

private:
    QTableWidget* m_table;
};
