#include "ImportExport/StandardEntities.h"

#include "CDatabase.h"
#include "ImportExport/DatabaseTransferHelper.h"
#include "Model/EntityGraphOperations.h"
#include "Persistence/EntityTreePersistence.h"
#include "Persistence/StandardLibrary.h"

#include <memory>

template <class T>
void StandardEntities::gather(const EntityCollection<T>& collection)
{
    for (const auto& entry : collection.liveElements())
        m_entities.push_back(entry.second.get());
}

bool StandardEntities::load(CDatabase& database)
{
    if (!database.connect())
        return false;
    const bool read = persistence::loadByStandard(database, true, m_assemblies, true)
        && persistence::loadByStandard(database, true, m_boards, true)
        && persistence::loadByStandard(database, true, m_doors, true)
        && persistence::loadByStandard(database, true, m_drawers, true)
        && persistence::loadByStandard(database, true, m_hardware, true);
    database.disconnect();
    gather(m_assemblies);
    gather(m_boards);
    gather(m_doors);
    gather(m_drawers);
    gather(m_hardware);
    return read;
}

namespace {

bool saveCopy(const IEntity& object, CDatabase& target, ProjectTransferHelper& helper, bool dropMaterials)
{
    const std::unique_ptr<IEntity> copy(EntityGraphOperations::clone(object, true, true));
    if (!copy)
        return false;
    EntityGraphOperations::prepareForTransfer(*copy, helper, dropMaterials);
    return !helper.failed() && EntityTreePersistence::saveWithChildren(*copy, target, 0, eNoTable);
}

} // namespace

bool StandardEntities::saveCopies(const std::vector<IEntity*>& objects, CDatabase& source, CDatabase& target,
                                  bool importMode, bool dropMaterials, std::string* failedName)
{
    DatabaseTransferHelper helper(&source, &target, 0, importMode);
    const bool sourceOpen = source.connect();
    bool saved = sourceOpen && target.connect() && target.beginTransaction();
    for (IEntity* object : objects) {
        if (!saved)
            break;
        saved = saveCopy(*object, target, helper, dropMaterials);
        if (!saved && failedName)
            *failedName = object->getName();
    }
    if (saved)
        saved = target.commitTransaction();
    if (!saved) {
        target.rollbackTransaction();
        helper.removeWrittenFiles();
    }
    target.disconnect();
    source.disconnect();
    return saved;
}
