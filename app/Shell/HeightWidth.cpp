#include "Shell/HeightWidth.h"

#include <QStringList>

QString HeightWidth::uniqueID() const
{
    return QStringList{QString::number(materialId),
                       QString::number(width, 'g', 6),
                       QString::number(height, 'g', 6),
                       QString::number(thickness, 'g', 6),
                       QString::number(grainDirection),
                       supplier,
                       QString::number(units)}
        .join(QLatin1Char('\n'));
}
