#include "Drawings/ContainerEntries.h"

#include "Drawings/CollectContainersDelegate.h"
#include "Model/IEntity.h"

namespace ContainerEntries {

std::vector<IEntity*> candidates(IEntity& project)
{
    std::vector<IEntity*> found{&project};
    CollectContainersDelegate collect(found);
    project.forEachChild(collect);
    return found;
}

QString getEntityName(const IEntity& entity)
{
    const int type = entity.getType();
    if (type < eProjectItem || type > eBoardInHardwareInDrawer)
        return QString();
    return QString::fromStdString(entity.getName());
}

QStringList getAncestorNames(const IEntity& entity)
{
    QStringList names;
    for (const IEntity* parent = entity.getParent(); parent; parent = parent->getParent())
        names << getEntityName(*parent);
    return names;
}

QString entryText(const IEntity& entity)
{
    const QString ancestors = getAncestorNames(entity).join(QLatin1Char(','));
    const QString location =
        ancestors.trimmed().isEmpty() ? QString() : QStringLiteral("(Location: ") + ancestors + QLatin1Char(')');
    return QStringLiteral("%1 %2").arg(getEntityName(entity), location);
}

} // namespace ContainerEntries
