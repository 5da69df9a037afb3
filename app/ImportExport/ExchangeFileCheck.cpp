#include "ImportExport/ExchangeFileCheck.h"

#include "CDatabase.h"
#include "ImportExport/ExchangeFileCopy.h"
#include "Model/IMaterial.h"
#include "Model/ModelStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace {

// The general sheet's largest size: no item is larger, nor placed farther out.
constexpr double kMaxLength = 999999999.999999;
constexpr double kMaxStockSize = IMaterial::kLargestSheetLength;

struct Table
{
    const char* name;
    const char* id;
    const char* prefix; // of the item columns
};

const Table kItemTables[] = {{"assembly", "assembly_id", "assembly_"}, {"board", "board_id", "board_"},
                             {"door", "door_id", "door_"},             {"drawer", "drawer_id", "drawer_"},
                             {"hardware", "hardware_id", "hardware_"}};
const Table kProjectTable = {"project", "project_id", "project_"};
const Table kMaterialTable = {"material", "material_id", ""};

// One rule over one column: the SQL condition a good value meets, and what a bad one is told.
struct Rule
{
    Table table;
    QString column;
    QString condition;
    QString expected;
};

QString numberWithin(const QString& column, const QString& lowest, double highest)
{
    return QStringLiteral("typeof(%1) IN ('integer', 'real') AND %1 %2 AND %1 <= %3")
        .arg(column, lowest, QString::number(highest, 'f', 6));
}

std::vector<Rule> itemRules(const Table& table)
{
    const QString prefix = QLatin1String(table.prefix);
    const bool isBoard = QLatin1String(table.name) == QLatin1String("board");
    const QString sizeFloor = isBoard ? QStringLiteral("> 0") : QStringLiteral(">= 0");
    const QString sizeText = isBoard ? ExchangeFileCheck::tr("a number above 0 and at most %1")
                                     : ExchangeFileCheck::tr("a number from 0 to %1");
    std::vector<Rule> rules;
    for (const char* size : {"height", "width", "depth"}) {
        const QString column = prefix + size;
        rules.push_back({table, column, numberWithin(column, sizeFloor, kMaxLength),
                         sizeText.arg(kMaxLength, 0, 'f', 6)});
    }
    // A position never written reads as 0.
    for (const char* place : {"bottom", "left", "back"}) {
        const QString column = prefix + place;
        const QString within = numberWithin(column, QStringLiteral(">= -%1").arg(kMaxLength, 0, 'f', 6), kMaxLength);
        rules.push_back({table, column, QStringLiteral("%1 IS NULL OR (%2)").arg(column, within),
                         ExchangeFileCheck::tr("a number within %1 either way").arg(kMaxLength, 0, 'f', 6)});
    }
    const QString name = prefix + table.name + "_name";
    rules.push_back({table, name, name + " IS NOT NULL", ExchangeFileCheck::tr("a name")});
    return rules;
}

std::vector<Rule> materialRules()
{
    std::vector<Rule> rules;
    for (const char* size : {"length", "width", "thickness"})
        rules.push_back({kMaterialTable, size, numberWithin(size, QStringLiteral(">= 0"), kMaxStockSize),
                         ExchangeFileCheck::tr("a number from 0 to %1").arg(kMaxStockSize, 0, 'f', 0)});
    rules.push_back({kMaterialTable, "material_name", "material_name IS NOT NULL", ExchangeFileCheck::tr("a name")});
    return rules;
}

QString quotedIdentifier(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }

QString shown(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.type() == QVariant::String)
        return '\'' + value.toString() + '\'';
    if (value.type() == QVariant::ByteArray)
        return QStringLiteral("a blob");
    return value.toString();
}

QString rowMessage(const Table& table, const QVariant& id, const QString& column, const QString& found)
{
    return ExchangeFileCheck::tr("table \"%1\", row %2, column \"%3\": %4")
        .arg(QLatin1String(table.name), shown(id), column, found);
}

// The first row that breaks the rule, as a message; empty when none does.
QString ruleProblem(CDatabase& database, const Rule& rule)
{
    QSqlQuery query = database.createQuery();
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE NOT (%4) LIMIT 1")
                            .arg(quotedIdentifier(rule.table.id), quotedIdentifier(rule.column),
                                 quotedIdentifier(rule.table.name), rule.condition);
    if (!query.exec(sql))
        return ExchangeFileCheck::tr("table \"%1\" cannot be read: %2")
            .arg(QLatin1String(rule.table.name), query.lastError().text());
    if (!query.next())
        return QString();
    return rowMessage(rule.table, query.value(0), rule.column,
                      ExchangeFileCheck::tr("%1, not %2").arg(shown(query.value(1)), rule.expected));
}

// Rows point at each other by id: a missing or shared one would join the wrong rows.
QString idProblem(CDatabase& database, const Table& table)
{
    QSqlQuery query = database.createQuery();
    const QString id = quotedIdentifier(table.id);
    const QString sql = QStringLiteral("SELECT %1, count(*) FROM %2 GROUP BY %1 HAVING %1 IS NULL OR count(*) > 1 "
                                       "LIMIT 1")
                            .arg(id, quotedIdentifier(table.name));
    if (!query.exec(sql))
        return ExchangeFileCheck::tr("table \"%1\" cannot be read: %2")
            .arg(QLatin1String(table.name), query.lastError().text());
    if (!query.next())
        return QString();
    return rowMessage(table, query.value(0), table.id,
                      query.value(0).isNull() ? ExchangeFileCheck::tr("no id")
                                              : ExchangeFileCheck::tr("the id of %1 rows").arg(query.value(1).toInt()));
}

} // namespace

QString ExchangeFileCheck::problemIn(ExchangeFileCopy& copy, const QString& fileName, Contents contents)
{
    const auto refusal = [&](const QString& why) {
        return tr("The file \"%1\" cannot be imported: %2").arg(fileName, why);
    };
    if (!copy.database())
        return refusal(tr("it cannot be read."));
    if (!copy.upgrade())
        return refusal(tr("its version %1 cannot be brought to the current one.").arg(copy.storedVersion()));
    CDatabase& database = *copy.database();
    if (!database.connect())
        return refusal(tr("it cannot be opened."));
    // The tables and columns first: the value rules read them.
    const IModelStore* store = ModelStore::current();
    QString problem = store ? QString::fromStdString(store->problemIn(database)) : QString();
    if (problem.isEmpty())
        problem = valueProblem(database, contents);
    database.disconnect();
    return problem.isEmpty() ? QString() : refusal(problem);
}

QString ExchangeFileCheck::valueProblem(CDatabase& database, Contents contents)
{
    std::vector<Table> tables{kMaterialTable};
    std::vector<Rule> rules = materialRules();
    if (contents == ProjectsAndLibrary) {
        tables.push_back(kProjectTable);
        rules.push_back({kProjectTable, "project_project_name", "project_project_name IS NOT NULL", tr("a name")});
        for (const Table& table : kItemTables) {
            tables.push_back(table);
            for (Rule& rule : itemRules(table))
                rules.push_back(rule);
        }
    }
    QString problem;
    for (const Table& table : tables)
        if (problem.isEmpty())
            problem = idProblem(database, table);
    for (const Rule& rule : rules)
        if (problem.isEmpty())
            problem = ruleProblem(database, rule);
    return problem.isEmpty() ? QString() : problem + '.';
}
