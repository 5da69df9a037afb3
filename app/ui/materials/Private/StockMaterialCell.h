#pragma once

#include <QString>

#include <utility>
#include <vector>

class QComboBox;
class QObject;
class QSignalMapper;
class QTableWidget;

// The material cell of a stock row: a combo box offering every material by name, its database
// id as item data, no entry current while the row has no material. Kept in one place so that
// the shared material picker can take its place.
namespace StockMaterialCell {

using Choices = std::vector<std::pair<int, QString>>;

// Mapped to the row in the mapper through its index change, with a sortable item under it.
QComboBox* place(QTableWidget* table, int row, int column, QSignalMapper* mapper, const Choices& choices);
QComboBox* combo(QTableWidget* table, int row, int column);
bool isMaterialCell(const QObject* widget);
// -1 without a material (or without a cell).
int materialId(QTableWidget* table, int row, int column);
// A material not offered leaves the cell without one.
void setMaterialId(QComboBox* combo, int materialId);
void clearMaterial(QComboBox* combo);

} // namespace StockMaterialCell
