/*
 * Creates groups on demand and works across them: it finds a parameter by name, joins the groups'
 * values into one map and copies another list group by group.
 */
#include "ParamGroupList.h"

namespace CabinetBuilder {

ParamGroupList::ParamGroupList(QObject* parent) : QObject(parent) {}

ParamGroup& ParamGroupList::operator[](const QString& name)
{
    // The reference points into the map, so assigning to it stores the new group there.
    ParamGroup*& group = m_groups[name];
    if (!group)
        group = new ParamGroup(this, name);
    return *group;
}

Param* ParamGroupList::parametersWithName(const QString& name) const
{
    for (const ParamGroup* group : m_groups)
        if (Param* parameter = group->findByName(name))
            return parameter;
    return nullptr;
}

QHash<QString, QVariant> ParamGroupList::xmlFlatList() const
{
    QHash<QString, QVariant> flat;
    // For a name present in several groups, the group visited last supplies the value.
    for (const ParamGroup* group : m_groups)
        flat.insert(group->flatList());
    return flat;
}

bool ParamGroupList::copyFrom(const ParamGroupList& other)
{
    bool changed = m_name != other.m_name;
    m_name = other.m_name;
    // The copy stands left of the || on purpose: the other way round, the first changed group
    // would keep all later ones from being copied.
    for (auto it = other.m_groups.cbegin(); it != other.m_groups.cend(); ++it)
        changed = (*this)[it.key()].copyParamValues(*it.value()) || changed;
    return changed;
}

} // namespace CabinetBuilder
