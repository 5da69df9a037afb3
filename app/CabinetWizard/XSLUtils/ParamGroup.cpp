/*
 * Keeps parameters by name, passes their change signals on to the list and produces the values a
 * transformation receives. Every way of adding a parameter ends in hold, which enters it in the
 * map and connects its signal. A change thus travels from parameter to group to list with its
 * arguments intact.
 */
#include "ParamGroup.h"

#include "ParamGroupList.h"

namespace CabinetBuilder {
namespace {

Param::Type typeFromText(const QString& text)
{
    if (text == "bool")
        return Param::Bool;
    if (text == "enable")
        return Param::Enable;
    if (text == "selection" || text == "selection_list")
        return Param::Selection;
    return Param::Number;
}

// A selection stores the id of its item, while the stylesheet needs the item's value: with an item
// of id "a" and value "18", a parameter set to "a" yields "18".
QVariant transformationValue(const Param& parameter)
{
    if (parameter.type() != Param::Selection)
        return parameter.value();
    const int index = parameter.selectionItemIndex(parameter.value().toString());
    return index < 0 ? parameter.value() : QVariant(parameter.items().at(index).value);
}

} // namespace

ParamGroup::ParamGroup(ParamGroupList* list, const QString& name) : QObject(list), m_name(name), m_list(list)
{
    connect(this, &ParamGroup::sig_parameterUpdated, list, &ParamGroupList::sig_parameterUpdated);
}

Param* ParamGroup::addParameter(const QString& name, const QVariant& value)
{
    auto* parameter = new Param(this, name, value);
    hold(parameter);
    return parameter;
}

Param* ParamGroup::addParameter(const QString& name, const QString& readableName, const QString& description,
                                const QVariant& value, const QString& typeText, float order)
{
    Param* parameter = addParameter(name, value);
    parameter->setReadableName(readableName);
    parameter->setDescription(description);
    parameter->setOrder(order);
    parameter->setType(typeFromText(typeText));
    return parameter;
}

Param* ParamGroup::addParameter(Param* parameter)
{
    // Only the set of groups grows; the QObject parent, and with it the ownership, stays as it
    // was.
    parameter->addParent(this);
    hold(parameter);
    return parameter;
}

void ParamGroup::hold(Param* parameter)
{
    m_parameters.insert(parameter->name(), parameter);
    // The unique connection keeps a parameter that is added twice from reporting each change
    // twice.
    connect(parameter, &Param::sig_parameterUpdated, this, &ParamGroup::sig_parameterUpdated,
            Qt::UniqueConnection);
}

QHash<QString, QVariant> ParamGroup::flatList() const
{
    QHash<QString, QVariant> flat;
    for (auto it = m_parameters.cbegin(); it != m_parameters.cend(); ++it)
        flat.insert(it.key(), transformationValue(*it.value()));
    return flat;
}

// Parameters that the other group lacks are left untouched. Once one difference is found the
// comparison is skipped for the rest, but their values are still copied.
bool ParamGroup::copyParamValues(const ParamGroup& other)
{
    bool changed = false;
    for (auto it = other.m_parameters.cbegin(); it != other.m_parameters.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        const Param* source = it.value();
        Param* target = findByName(it.key());
        if (!target) {
            // The clone is already a child of this group; adding it enters it in the map and
            // connects its signal.
            target = addParameter(source->clone(this));
            changed = true;
        } else if (!changed && target->value() != source->value()) {
            changed = true;
        }
        target->setSelectionItems(source->items());
        // Silent, so that no listener acts on a half-copied group. If three values differ,
        // listeners get the single signal below instead of three.
        target->setValue(source->value(), true);
    }
    if (changed)
        emit sig_parameterUpdated(nullptr, 0);
    return changed;
}

} // namespace CabinetBuilder
