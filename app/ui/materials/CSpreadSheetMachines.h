#pragma once

#include "ui/materials/CostRecordSheet.h"

// The "Machines Database" sheet: the hourly costs of the table "machines".
class CSpreadSheetMachines : public CostRecordSheet
{
    Q_OBJECT

public:
    explicit CSpreadSheetMachines(QWidget* parent = nullptr);

protected:
    bool readRecords(std::vector<Record>& records) override;
    bool deleteRecord(IDatabase& database, int id) override;
    bool saveRecord(IDatabase& database, const Record& record) override;
};
