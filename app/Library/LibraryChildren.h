#pragma once

#include <vector>

class IEntity;

// Reads the children of library entities from the application database, replacing what they
// held, on one connection opened and closed for the call. False when any could not be read.
bool loadLibraryChildren(const std::vector<IEntity*>& entities);
bool loadLibraryChildren(IEntity& entity);
