/*
 * Lists the stock sizes that match a reference size and reports the one clicked. loadSimilarSizes
 * reads the configuration and the project's units on each call and gives the size id to the cells
 * of a row; onCellClicked takes it back from the supplier cell. The table is therefore a snapshot
 * that changes only with the next load.
 */
#include "ui/materials/MaterialSizePickerWidget.h"

#include "Model/IModel.h"
#include "Shell/Config.h"
#include "Widgets/QTableWidgetUtility.h"
#include "commands/IController.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// The texts in loadSimilarSizes are listed in this order, so a new column needs a place in both.
// ColumnCount must stay last, as it is the number of columns.
enum Column { ColSupplier, ColCostPerUnit, ColCostPerVolume, ColCurrency, ColNotes, ColumnCount };

QString costText(float cost)
{
    return QString::number(double(cost), 'f', 2);
}

// Sizes converted from other units are the same size within this (48 in is
// 1219.1999999999998 mm), as everywhere stock sizes are compared.
constexpr double kSizeTolerance = 0.001;

// 1219.1999999999998 and 1219.2 count as equal, while 1219.2 and 1219.3 differ by about 0.1 and do
// not.
bool sameLength(double a, double b)
{
    return std::abs(a - b) < kSizeTolerance;
}

// The units are compared with the project's, not with the reference's. The reference passes the
// same test as the others, so it is itself left out when it is hidden or kept in other units.
bool isSimilar(const HeightWidth& size, const HeightWidth& reference, int units)
{
    return size.units == units && size.materialId == reference.materialId && size.show
           && sameLength(size.thickness, reference.thickness) && sameLength(size.width, reference.width)
           && sameLength(size.height, reference.height);
}
} // namespace

MaterialSizePickerWidget::MaterialSizePickerWidget(QWidget* parent)
    : QWidget(parent)
    , m_table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("MaterialSizePickerWidgetClass"));
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    m_table->setObjectName(QStringLiteral("sizesTblWgt"));
    m_table->setColumnCount(ColumnCount);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->verticalHeader()->hide();
    QTableWidgetUtility::setHeaderItem(m_table, ColSupplier, 100, QStringLiteral("Supplier"));
    QTableWidgetUtility::setHeaderItem(m_table, ColCostPerUnit, 75, QStringLiteral("Cost per unit"));
    QTableWidgetUtility::setHeaderItem(m_table, ColCostPerVolume, 75, QStringLiteral("Cost per vol"));
    QTableWidgetUtility::setHeaderItem(m_table, ColCurrency, 50, QStringLiteral("Currency"));
    QTableWidgetUtility::setHeaderItem(m_table, ColNotes, 150, QStringLiteral("Notes"));
    connect(m_table, &QTableWidget::cellClicked, this, &MaterialSizePickerWidget::onCellClicked);
}

void MaterialSizePickerWidget::loadSimilarSizes(int sizeId)
{
    // Emptied before the lookup, so that an unknown id leaves no rows of the previous size behind.
    m_table->clearContents();
    m_table->setRowCount(0);
    // This local map must live as long as the reference iterator, which points into it.
    const std::map<int, HeightWidth> sizes = Config::instance()->SizesTable();
    const int units = GET_CONTROLLER()->accessModel()->getCurrentUnits();
    const auto reference = sizes.find(sizeId);
    if (reference == sizes.end())
        return;
    // Row 0 is the fallback when the reference is not listed. The map runs in id order: with
    // similar sizes 4, 9 and 12 and sizeId 9, row 1 is selected.
    int selected = 0;
    for (const auto& [id, size] : sizes) {
        if (!isSimilar(size, reference->second, units))
            continue;
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        const QString texts[ColumnCount] = {size.supplier, costText(size.costPerUnit), costText(size.costPerVolume),
                                            size.currency, size.notes};
        for (int column = 0; column < ColumnCount; ++column)
            QTableWidgetUtility::setTextItemReadonly(m_table, row, column, texts[column], id, 0);
        if (id == sizeId)
            selected = row;
    }
    if (m_table->rowCount() > 0)
        m_table->selectRow(selected);
}

void MaterialSizePickerWidget::onCellClicked(int row, int)
{
    // Whichever column was clicked, the supplier cell supplies both the text and the id.
    const QTableWidgetItem* supplier = m_table->item(row, ColSupplier);
    if (supplier)
        emit matSizeSelected(supplier->text(), QTableWidgetUtility::getId(supplier));
}
