/*
 * Supplies the personnel side of the shared cost sheet, which handles the table, the buttons and
 * the transaction while this code only converts and passes on single records.
 */
#include "ui/materials/CSpreadSheetPersonnel.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/CPersonnel.h"
#include "Persistence/Mappers/RecordMappers.h"

CSpreadSheetPersonnel::CSpreadSheetPersonnel(QWidget* parent)
    : CostRecordSheet(parent, {"DialogPersonnel", QT_TR_NOOP("Personnel Database"), "tableWidgetPersonnel"})
{
    // Has to wait for this constructor: load() ends in readRecords(), which is virtual and would
    // not resolve to this class from the base constructor.
    load();
}

bool CSpreadSheetPersonnel::readRecords(std::vector<Record>& records)
{
    std::vector<dal::PersonnelRow> rows;
    if (!CDatabaseServiceManager::context()->personnel().getAll(rows))
        return false;
    for (const dal::PersonnelRow& row : rows) {
        CPersonnel entity;
        persistence::applyRow(row, entity);
        records.push_back({entity.getId(), entity.getPersonnelName(), entity.getHourlyCost()});
    }
    return true;
}

bool CSpreadSheetPersonnel::deleteRecord(IDatabase& database, int id)
{
    return CDatabaseServiceManager::context()->personnel().deleteById(database, id);
}

// Runs inside the transaction opened by saveData(); returning false makes it roll everything back.
bool CSpreadSheetPersonnel::saveRecord(IDatabase& database, const Record& record)
{
    CPersonnel entity;
    entity.setId(record.id);
    entity.setPersonnelName(record.name);
    entity.setHourlyCost(record.hourlyCost);
    dal::PersonnelRow row = persistence::toRow(entity);
    return CDatabaseServiceManager::context()->personnel().save(database, row);
}
