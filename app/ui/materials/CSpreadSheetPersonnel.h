#pragma once

#include "ui/materials/CostRecordSheet.h"

// The "Personnel Database" sheet: the hourly costs of the table "personnel".
class CSpreadSheetPersonnel : public CostRecordSheet
{
    Q_OBJECT

public:
    explicit CSpreadSheetPersonnel(QWidget* parent = nullptr);

protected:
    bool readRecords(std::vector<Record>& records) override;
    bool deleteRecord(IDatabase& database, int id) override;
    bool saveRecord(IDatabase& database, const Record& record) override;
};
