#include "commands/AutoContainerResize.h"

#include "commands/CNestedCommands.h"
#include "commands/CResizeContainerCommand.h"
#include "commands/IUserPrompt.h"

#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Shell/Config.h"

#include <algorithm>

namespace {

constexpr double kTolerance = 0.001;

double& axis(geometry::Vec3& v, int i)
{
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

double axis(const geometry::Vec3& v, int i)
{
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

geometry::Vec3 maxPerAxis(const geometry::Vec3& a, const geometry::Vec3& b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// The size the parent needs to hold a child of that place and size, or none when it fits.
bool parentMustGrow(const geometry::Vec3& parentSize, const geometry::Vec3& at, const geometry::Vec3& size,
                    geometry::Vec3& needed)
{
    needed = parentSize;
    bool grows = false;
    for (int i = 0; i < 3; ++i) {
        const double end = axis(at, i) + axis(size, i);
        if (end > axis(parentSize, i) + kTolerance) {
            axis(needed, i) = end;
            grows = true;
        }
    }
    return grows;
}

} // namespace

void AutoContainerResize::addItem(IEntity* container, const geometry::Vec3& size)
{
    if (!container || (size.x == 0.0 && size.y == 0.0 && size.z == 0.0))
        return;
    auto found = m_containers.find(container);
    if (found == m_containers.end())
        m_containers.emplace(container, size);
    else
        found->second = maxPerAxis(found->second, size);
}

bool AutoContainerResize::isEmpty() const
{
    return m_containers.empty();
}

bool AutoContainerResize::checkCommand(ICommand* command)
{
    const auto* nested = dynamic_cast<const CNestedCommands*>(command);
    return nested && nested->getAutoResizeMarker() == 1;
}

bool AutoContainerResize::confirm(IUserPrompt& prompt) const
{
    if (!Config::instance()->m_containerAutoResize)
        return false;
    QStringList buttons{QStringLiteral("Ok")};
    int growButton = -1;
    if (!m_containers.empty()) {
        buttons << QStringLiteral("Automatic container resize");
        growButton = 1;
    }
    const int chosen = prompt.ask(QStringLiteral("Container auto-resize"),
                                  QStringLiteral("Current operation cannot be completed because object would end "
                                                 "outside of assembly"),
                                  buttons, growButton >= 0 ? growButton : 0, 0);
    return chosen != growButton;
}

CNestedCommands* AutoContainerResize::createCommand(ICommand* command, IUserPrompt& prompt) const
{
    std::map<IEntity*, geometry::Vec3> sizes;
    bool projectMustGrow = false;
    for (const auto& entry : m_containers) {
        IEntity* container = entry.first;
        geometry::Vec3 size = maxPerAxis(container->getDimensions(), entry.second);
        while (container && !dynamic_cast<CProject*>(container)) {
            auto known = sizes.find(container);
            size = known == sizes.end() ? size : maxPerAxis(known->second, size);
            sizes[container] = size;
            IEntity* parent = container->getParent();
            if (!parent)
                break;
            const auto* project = dynamic_cast<CProject*>(parent);
            const geometry::Vec3 parentSize = project ? project->getProjectDimension() : parent->getDimensions();
            geometry::Vec3 needed;
            if (!parentMustGrow(parentSize, container->getCoordinates(), size, needed))
                break;
            if (project) {
                projectMustGrow = true;
                break;
            }
            auto parentKnown = sizes.find(parent);
            size = parentKnown == sizes.end() ? needed : maxPerAxis(parentKnown->second, needed);
            container = parent;
        }
    }
    if (projectMustGrow)
        prompt.warn(QStringLiteral("Warning"), QStringLiteral("Current operation cannot be completed because the "
                                                              "object would end up outside of the parent item"));
    auto* grown = new CNestedCommands;
    for (const auto& entry : sizes) {
        ItemIdentifier identifier;
        if (EntityGraphOperations::buildIdentifier(*entry.first, identifier))
            grown->pushCommand(new CResizeContainerCommand(identifier, entry.second));
    }
    grown->pushCommand(command);
    return grown;
}
