#include "ui/materials/Private/MaterialTableRow.h"

#include "Materials/QComboBoxUtility.h"
#include "Model/IMaterial.h"
#include "Widgets/QTableWidgetUtility.h"

#include <QPixmap>
#include <QTableWidget>

namespace MaterialTableRow {

QString shownName(const IMaterial& material)
{
    const QString name = QString::fromStdString(material.getName());
    if (!name.isEmpty())
        return name;
    const QString path = QString::fromStdString(material.getPath());
    return path.left(path.indexOf(QLatin1Char('.')));
}

QString typeName(int type, const QString& fallback)
{
    return type >= 0 && type <= 3 ? QComboBoxUtility::getMaterialTypeName(type) : fallback;
}

void append(QTableWidget* table, const IMaterial& material, const QString& unknownType)
{
    const int row = table->rowCount();
    const int id = material.getId();
    table->insertRow(row);
    table->setRowHeight(row, 80);
    QTableWidgetUtility::setTextItemReadonly(table, row, 0, shownName(material), id, 0);
    QTableWidgetItem* picture = QTableWidgetUtility::setImageItem(
        table, row, 1, QComboBoxUtility::resizeTexturePixmap(QPixmap::fromImage(material.getThumbnail())), id);
    picture->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QTableWidgetUtility::setTextItemReadonly(table, row, 2, typeName(material.getTextureType(), unknownType), id, 0);
    QTableWidgetUtility::setTextItemReadonly(table, row, 3, QString::number(material.getOpacity() * 100, 'g', 6), id,
                                             0);
}

} // namespace MaterialTableRow
