#pragma once

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "Onboarding/StandardChildrenWarningPresenter.h"
#include "Persistence/ModelPersistence.h"

// Runs one write of whole projects or customers on the application database, on its own
// connection, with the library-objects warning shown to the user. False also without a database.
template <class Write>
bool withWarnedPersistence(Write write)
{
    CDatabase* database = CDatabase::local();
    DalContext* context = CDatabaseServiceManager::context();
    if (!database || !context || !database->connect())
        return false;
    StandardChildrenWarningPresenter presenter;
    ModelPersistence persistence(*context, &presenter);
    const bool written = write(persistence, *database);
    database->disconnect();
    return written;
}
