#include "commands/UniqueObjectName.h"

#include <QString>

namespace helpers {

IEntity* containerOf(IModel& model, const ItemIdentifier& item)
{
    if (item.type == eAssemblyItem)
        return model.getCurrentProject();
    ItemIdentifier parent(item);
    parent.convert2ParentIdent();
    return model.getEntityFromId(parent);
}

std::string makeUniqueNameFor(IModel& model, const ItemIdentifier& item, const std::string& wanted)
{
    std::string result;
    IEntity* container = containerOf(model, item);
    if (!container || item.ids.empty())
        return result;
    withLevelHelper(item.type, [&](const auto& helper) {
        using Parent = typename std::decay_t<decltype(helper)>::ParentType;
        if (auto* parent = dynamic_cast<Parent*>(container))
            result = MakeAndSetUniqueObjectName(item.ids.back(), helper, *parent, wanted);
    });
    return result;
}

bool isSavedPendingDeletion(IModel& model, const ItemIdentifier& item)
{
    bool pending = false;
    IEntity* container = containerOf(model, item);
    if (!container || item.ids.empty())
        return false;
    withLevelHelper(item.type, [&](const auto& helper) {
        using Parent = typename std::decay_t<decltype(helper)>::ParentType;
        if (auto* parent = dynamic_cast<Parent*>(container))
            pending = helper.isFromDeleted(*parent, item.ids.back());
    });
    return pending;
}

namespace {

QString folded(const std::string& name)
{
    QString text = QString::fromUtf8(name.c_str(), static_cast<int>(name.size()));
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    return text.toLower();
}

} // namespace

bool namesSimilar(const std::string& first, const std::string& second)
{
    return folded(first) == folded(second);
}

} // namespace helpers
