/*
 * Binds the context to the caller's database, which must outlive it.
 */
#include "DalContext.h"

DalContext::DalContext(IDatabase& database)
    : m_database(database)
    , m_machines(database)
    , m_personnel(database)
{
}
