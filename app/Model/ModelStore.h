#pragma once

#include "Model/IModelStore.h"

// The process-wide store of the model root (not owned), installed once at start-up. Without
// one a model cannot load or save.
class ModelStore
{
public:
    static void install(IModelStore* store);
    static IModelStore* current();

private:
    static IModelStore* s_store;
};
