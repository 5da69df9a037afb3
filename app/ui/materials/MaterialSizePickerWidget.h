#pragma once

#include <QWidget>

class QTableWidget;

// A table of the stock sizes equal to a reference size in material and dimensions (the
// configuration's sizes of the current model, in the project's units): supplier, costs,
// currency and notes. A click on a row picks its size.
class MaterialSizePickerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialSizePickerWidget(QWidget* parent = nullptr);

    // An id the sizes do not hold lists nothing.
    void loadSimilarSizes(int sizeId);
    QTableWidget* table() const { return m_table; }

signals:
    void matSizeSelected(const QString& supplier, int sizeId);

public slots:
    void onCellClicked(int row, int column);

private:
    QTableWidget* m_table;
};
