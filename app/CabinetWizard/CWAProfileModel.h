#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>
#include <QVector>

namespace CabinetBuilder {

// The rows of the profile box: the stored profiles in sorted order, then the fixed actions.
class CWAProfileModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ProfileAction
    {
        Default = 0,
        SaveAs = 1,
        Export = 2,
        Import = 3,
        Invalid = 4
    };
    Q_ENUM(ProfileAction)

    explicit CWAProfileModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Refuses "Default" and a name already held; inserts at the sorted place.
    bool addProfile(const QString& name);
    bool removeProfile(const QString& name);
    // Removes the profile rows; the actions stay.
    void clear();
    // Invalid for a profile row and for a row past the end.
    ProfileAction getAction(int row) const;
    // Every action is always listed.
    void setActionVisible(ProfileAction action, bool visible);

private:
    QString actionText(ProfileAction action) const;

    QStringList m_profiles;
    QSet<QString> m_names;
    QVector<ProfileAction> m_actions;
};

} // namespace CabinetBuilder
