#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class IEntity;

// The containers the drawing reports offer and how their box names them.
namespace ContainerEntries {

// The project, then every assembly, board, hardware, door and drawer below it, each before its
// own children.
std::vector<IEntity*> candidates(IEntity& project);
// The name of a project, assembly, board, hardware, door or drawer; empty for anything else.
QString getEntityName(const IEntity& entity);
// The names of the entity's ancestors, the nearest first, up to the project.
QStringList getAncestorNames(const IEntity& entity);
// "name (Location: parent,...,project)"; the project's own entry is its name and a blank.
QString entryText(const IEntity& entity);

} // namespace ContainerEntries
