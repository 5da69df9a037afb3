#include "commands/UniqueObjectName.h"

#include <QString>

#include <algorithm>
#include <cctype>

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

QString similarityKey(const std::string& name)
{
    QString text = QString::fromUtf8(name.c_str(), static_cast<int>(name.size()));
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    return text.toLower();
}

bool namesSimilar(const std::string& first, const std::string& second)
{
    return similarityKey(first) == similarityKey(second);
}

std::string proposeUniqueName(const std::string& name, const std::vector<std::string>& taken)
{
    return proposeUniqueName(name, [&taken](const std::string& candidate) {
        return std::any_of(taken.begin(), taken.end(),
                           [&candidate](const std::string& other) { return namesSimilar(candidate, other); });
    });
}

std::string proposeUniqueName(const std::string& name, const std::function<bool(const std::string&)>& isTaken)
{
    const auto isFree = [&isTaken](const std::string& candidate) { return !isTaken(candidate); };
    if (isFree(name))
        return name;
    std::size_t digitsAt = name.size();
    while (digitsAt > 0 && std::isdigit(static_cast<unsigned char>(name[digitsAt - 1])))
        --digitsAt;
    // Numbered candidates: the base and a space before the number unless the digits follow
    // something else, which the candidates keep.
    std::string base = name + " ";
    unsigned long long number = 2;
    if (digitsAt < name.size()) {
        const bool afterSpace = digitsAt > 0 && name[digitsAt - 1] == ' ';
        base = name.substr(0, afterSpace ? digitsAt - 1 : digitsAt) + (afterSpace ? " " : "");
        // Too many digits for a number: count on from the largest.
        const std::string digits = name.substr(digitsAt);
        number = digits.size() > 18 ? 999999999999999999ULL : std::stoull(digits) + 1;
    }
    while (!isFree(base + std::to_string(number)))
        ++number;
    return base + std::to_string(number);
}

} // namespace helpers
