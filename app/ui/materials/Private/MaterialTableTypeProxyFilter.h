#pragma once

#include <QRegExp>
#include <QSortFilterProxyModel>

// Narrows the material table to one type (-1: all) and to titles matching the search text. By
// name, the materials kept in the project's unit come first in either order ("MDF 18 mm" before
// "MDF 3/4 in" in a metric project).
class MaterialTableTypeProxyFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit MaterialTableTypeProxyFilter(QObject* parent = nullptr);

    void setAllowedTextureType(int type);
    void setNameFilter(const QString& pattern);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QRegExp m_typePattern{QString(), Qt::CaseInsensitive};
    QRegExp m_namePattern{QString(), Qt::CaseInsensitive};
};
