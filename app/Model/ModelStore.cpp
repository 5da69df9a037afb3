/*
 * Holds one plain pointer; current() is null until install runs.
 */
#include "Model/ModelStore.h"

IModelStore* ModelStore::s_store = nullptr;

void ModelStore::install(IModelStore* store) { s_store = store; }

IModelStore* ModelStore::current() { return s_store; }
