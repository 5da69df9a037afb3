#pragma once

#include "ParamGroup.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

namespace CabinetBuilder {

// The named groups of one parameter set. Groups removed by clear() stay alive as children
// of the list, so that whoever still points at them stays valid.
class ParamGroupList : public QObject
{
    Q_OBJECT
public:
    explicit ParamGroupList(QObject* parent = nullptr);

    // Created empty when missing.
    ParamGroup& operator[](const QString& name);
    ParamGroup* group(const QString& name) const { return m_groups.value(name); }
    // The parameter of that name in the first group holding one, or null.
    Param* parametersWithName(const QString& name) const;
    // The groups' flat maps joined; a name shared by groups carries one object's value.
    QHash<QString, QVariant> xmlFlatList() const;
    bool copyFrom(const ParamGroupList& other);
    void clear() { m_groups.clear(); }

    void setName(const QString& name) { m_name = name; }
    const QString& name() const { return m_name; }
    const QHash<QString, ParamGroup*>& groups() const { return m_groups; }

signals:
    void sig_parameterUpdated(CabinetBuilder::Param* param, int dataRole) const;

private:
    QString m_name;
    QHash<QString, ParamGroup*> m_groups;
};

} // namespace CabinetBuilder
