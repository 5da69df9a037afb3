#pragma once

#include <QString>
#include <QStringList>

// What the program adds to its database outside the version scheme, when it is first needed: the
// two report tables (made anew before each report) and the shop's country column. The report and
// the information dialog make them from these statements, and the schema check takes what they
// make as the program's own.
class OnDemandSchema
{
public:
    static QString purchaseListTable();
    static QString optimizedLayoutsTable();
    static QString countryColumn();
    // All of them, in an order that runs on the prepared schema.
    static QStringList statements();
};
