#include "ui/materials/Private/StockMaterialCell.h"

#include "Widgets/QTableWidgetUtility.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSignalMapper>
#include <QTableWidget>

namespace StockMaterialCell {
namespace {
const char* const kMarker = "stockMaterialCell";
}

QComboBox* place(QTableWidget* table, int row, int column, QSignalMapper* mapper, const Choices& choices)
{
    auto* box = new QComboBox;
    box->setAccessibleName(QStringLiteral("styledCombo"));
    box->setProperty(kMarker, true);
    for (const auto& [id, name] : choices)
        box->addItem(name, id);
    box->setCurrentIndex(-1);
    mapper->setMapping(box, row);
    QObject::connect(box, qOverload<int>(&QComboBox::currentIndexChanged), mapper,
                     qOverload<>(&QSignalMapper::map));
    table->setCellWidget(row, column, box);
    table->setItem(row, column, new QTableWidgetUtility::QTableWidgetSortableItem(0));
    return box;
}

QComboBox* combo(QTableWidget* table, int row, int column)
{
    return qobject_cast<QComboBox*>(table->cellWidget(row, column));
}

bool isMaterialCell(const QObject* widget)
{
    return widget && widget->property(kMarker).toBool();
}

int materialId(QTableWidget* table, int row, int column)
{
    const QComboBox* box = combo(table, row, column);
    if (!box || box->currentIndex() < 0)
        return -1;
    return box->currentData().toInt();
}

void setMaterialId(QComboBox* combo, int materialId)
{
    combo->setCurrentIndex(combo->findData(materialId));
}

void clearMaterial(QComboBox* combo)
{
    combo->setCurrentIndex(-1);
}

} // namespace StockMaterialCell
