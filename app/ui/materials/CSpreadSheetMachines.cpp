/*
 * Ties the shared cost sheet to the machines table: rows become entities and then plain records on
 * reading, and take the same way back on saving.
 */
#include "ui/materials/CSpreadSheetMachines.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CMachines.h"
#include "Persistence/Mappers/RecordMappers.h"

CSpreadSheetMachines::CSpreadSheetMachines(QWidget* parent)
    : CostRecordSheet(parent, {"tableWidgetMachine", QT_TR_NOOP("Machines Database"), "tableWidgetMachines"})
{
    // Called here and not in the base constructor, because load() reaches the virtual
    // readRecords(), and this class's override is not in effect while the base is being built.
    load();
}

bool CSpreadSheetMachines::readRecords(std::vector<Record>& records)
{
    std::vector<dal::MachineRow> rows;
    // On failure nothing has been appended and the sheet stays empty.
    if (!CDatabaseServiceManager::context()->machines().getAll(rows))
        return false;
    for (const dal::MachineRow& row : rows) {
        CMachines entity;
        persistence::applyRow(row, entity);
        records.push_back({entity.getId(), entity.getMachinesName(), entity.getHourlyCost()});
    }
    return true;
}

bool CSpreadSheetMachines::deleteRecord(IDatabase& database, int id)
{
    return CDatabaseServiceManager::context()->machines().deleteById(database, id);
}

bool CSpreadSheetMachines::saveRecord(IDatabase& database, const Record& record)
{
    CMachines entity;
    entity.setId(record.id);
    entity.setMachinesName(record.name);
    entity.setHourlyCost(record.hourlyCost);
    dal::MachineRow row = persistence::toRow(entity);
    return CDatabaseServiceManager::context()->machines().save(database, row);
}
