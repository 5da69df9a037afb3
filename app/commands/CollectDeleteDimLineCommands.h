#pragma once

class CNestedCommands;
class IEntity;

// Appends to the nested command one line delete for every dimension line of the current
// project that measures to the entity or to anything inside it, unless the nested command
// already deletes that line. Does nothing when either argument is null.
void CollectDeleteDimLineCommands(IEntity* entity, CNestedCommands* nested);
