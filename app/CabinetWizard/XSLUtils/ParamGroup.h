#pragma once

#include "Param.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

namespace CabinetBuilder {

class ParamGroupList;

// A named set of parameters, one per name. It owns the parameters it created and only
// refers to those added from elsewhere; it relays every parameter's change to its list.
class ParamGroup : public QObject
{
    Q_OBJECT
public:
    ParamGroup(ParamGroupList* list, const QString& name);

    // Replaces an entry of the same name.
    Param* addParameter(const QString& name, const QVariant& value);
    // The type text: "bool", "number", "enable", "selection" or "selection_list"; any other
    // text leaves a number.
    Param* addParameter(const QString& name, const QString& readableName, const QString& description,
                        const QVariant& value, const QString& typeText, float order);
    // Holds an existing parameter without owning it.
    Param* addParameter(Param* parameter);

    Param* operator[](const QString& name) const { return findByName(name); }
    Param* findByName(const QString& name) const { return m_parameters.value(name); }
    const QHash<QString, Param*>& parameters() const { return m_parameters; }
    const QString& name() const { return m_name; }

    // Name to the value handed to the transformation: a selection passes the value text of
    // its selected item (its own value when no item matches).
    QHash<QString, QVariant> flatList() const;
    // Takes over the other group's role-0 values (silently) and items, cloning what is
    // missing; true, with one (null, 0) notification, when anything changed.
    bool copyParamValues(const ParamGroup& other);

signals:
    void sig_parameterUpdated(CabinetBuilder::Param* param, int dataRole);

private:
    void hold(Param* parameter);

    QString m_name;
    QHash<QString, Param*> m_parameters;
    ParamGroupList* m_list;
};

} // namespace CabinetBuilder
