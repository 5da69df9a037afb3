/*
 * Keeps one process-wide pointer to the data-access context, null until init() runs.
 */
#include "CDatabaseServiceManager.h"

DalContext* CDatabaseServiceManager::s_context = nullptr;

void CDatabaseServiceManager::init(DalContext* context)
{
    s_context = context;
}

DalContext* CDatabaseServiceManager::context()
{
    return s_context;
}
