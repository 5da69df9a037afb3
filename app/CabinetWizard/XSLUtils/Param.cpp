/*
 * Stores a parameter's values by role and its selection items, and announces each actual change of
 * a value unless asked to be silent. The overloads without a role work on role 0.
 */
#include "Param.h"

#include "ParamGroup.h"

namespace CabinetBuilder {

Param::Param(ParamGroup* group, const QString& name, const QVariant& value)
    : QObject(group), m_name(name), m_readableName(name)
{
    m_values.insert(0, value);
    addParent(group);
}

void Param::setValue(const QVariant& value, bool silent)
{
    setValue(value, 0, silent);
}

void Param::setValue(const QVariant& value, int dataRole, bool silent)
{
    QVariant& stored = m_values[dataRole];
    // Looking up an absent role has just created it as an invalid value. The validity test makes a
    // valid value count as a change there even if the two compare equal.
    if (stored == value && stored.isValid() == value.isValid())
        return;
    stored = value;
    if (!silent)
        emit sig_parameterUpdated(this, dataRole);
}

QVariant Param::value() const
{
    return value(0);
}

QVariant Param::value(int dataRole) const
{
    return m_values.value(dataRole);
}

QString Param::selectionItemTitle(const QString& id) const
{
    const int index = selectionItemIndex(id);
    return index < 0 ? QString() : m_items.at(index).title;
}

// Ids are compared exactly, and the first item wins if an id occurs twice.
int Param::selectionItemIndex(const QString& id) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).id == id)
            return i;
    return -1;
}

QString Param::stringType(Type type)
{
    switch (type) {
    case Number:
        return "number";
    case Bool:
        return "bool";
    case Enable:
        return "enable";
    case Selection:
        return "selection";
    }
    return QString();
}

void Param::addParent(ParamGroup* group)
{
    if (group)
        m_groups.insert(group);
}

// Values of all roles are copied, but neither the source's groups nor its signal connections. The
// group does not list the copy under its name until addParameter is called with it, as
// copyParamValues does.
Param* Param::clone(ParamGroup* group) const
{
    auto* copy = new Param(group, m_name, QVariant());
    copy->m_type = m_type;
    copy->m_order = m_order;
    copy->m_readableName = m_readableName;
    copy->m_description = m_description;
    copy->m_values = m_values;
    copy->m_items = m_items;
    return copy;
}

} // namespace CabinetBuilder
