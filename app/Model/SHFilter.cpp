/*
 * Keeps the user's hidden rows as a plain list that is searched from the front. Entries of removed
 * rows stay in it as invalid indexes.
 */
#include "Model/SHFilter.h"

#include <algorithm>

void SHFilter::hideIndex(const QPersistentModelIndex& index)
{
    if (index.isValid())
        m_hiddenRows.push_back(index);
}

void SHFilter::unhideIndex(const QModelIndex& index)
{
    const auto found = std::find(m_hiddenRows.begin(), m_hiddenRows.end(), index);
    // An invalid index would equal the entry of a removed row, hence the validity test.
    if (index.isValid() && found != m_hiddenRows.end())
        m_hiddenRows.erase(found);
}

bool SHFilter::isIndexHidden(const QModelIndex& index) const
{
    return index.isValid() && std::find(m_hiddenRows.begin(), m_hiddenRows.end(), index) != m_hiddenRows.end();
}

bool SHFilter::hasHiddenRows() const
{
    return std::any_of(m_hiddenRows.begin(), m_hiddenRows.end(),
                       [](const QPersistentModelIndex& index) { return index.isValid(); });
}
