#pragma once

class IEntity;

// Both walk from's tree and to's tree together, collection by collection (same kinds, same
// model ids), for items whose children are replaced by copies, which carry neither.

// Moves the pending deletions, which the next save must still write.
void carryPendingDeletions(IEntity& from, IEntity& to);
// Copies which element of each collection is current.
void copyCurrentElements(const IEntity& from, IEntity& to);
// Gives to's records the database ids of from's, when both trees hold the same records
// (same kinds, same model ids): a copy taken before a save still names the rows stored since.
void carryStoredIds(IEntity& from, IEntity& to);
