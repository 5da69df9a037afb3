#include "Persistence/SHFilter.h"

namespace
{
bool isColumn(int column)
{
    return column >= 0 && column < SHFilter::kColumnCount;
}
} // namespace

void SHFilter::valuesList(QStringList& values, int column) const
{
    values = isColumn(column) ? m_values[column] : QStringList();
}

void SHFilter::setValuesList(const QStringList& values, int column)
{
    if (isColumn(column))
        m_values[column] = values;
}
