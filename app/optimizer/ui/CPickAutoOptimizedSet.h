#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

// Lists the stock sizes tried for a material group with the waste each leaves, for the user
// to pick one.
class CPickAutoOptimizedSet : public QDialog
{
    Q_OBJECT
public:
    explicit CPickAutoOptimizedSet(QWidget* parent = nullptr);

    // Appends a row for the size and selects it.
    void addGroupResults(const QString& sizeText, const QString& wasteText, int sizeId);
    // The size of the current row; -1 when there is none.
    int getChosenMatSize() const;

    QTableWidget* table() const { return m_table; }
    QPushButton* okButton() const { return m_ok; }

private:
    QTableWidget* m_table = nullptr;
    QPushButton* m_ok = nullptr;
};
