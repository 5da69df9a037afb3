/*
 * Runs the import checks from the cheapest requirement to the most detailed and stops at the first
 * problem, since each step relies on the one before it. Every problem found is wrapped in one
 * message that names the file.
 */
#include "ImportExport/ExchangeFileCheck.h"

#include "CDatabase.h"
#include "ImportExport/ExchangeFileCopy.h"
#include "Model/ModelStore.h"
#include "Persistence/StoredContentCheck.h"
#include "SchemaCheck.h"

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
    // The tables and columns first, as exactly as a restored backup's: the value rules read them.
    const SchemaCheck* schema = SchemaCheck::installed();
    const IModelStore* store = ModelStore::current();
    // An installed schema check takes precedence and the model store is asked only without one.
    // With neither, the problem stays empty and only the value rules decide.
    QString problem = schema ? schema->problemIn(database)
                             : store ? QString::fromStdString(store->problemIn(database)) : QString();
    if (problem.isEmpty())
        problem = valueProblem(database, contents);
    // The problem is held in a string instead of being returned early, so the connection is closed
    // on both outcomes.
    database.disconnect();
    return problem.isEmpty() ? QString() : refusal(problem);
}

QString ExchangeFileCheck::valueProblem(CDatabase& database, Contents contents)
{
    const StoredContentCheck check(StoredContentCheck::ExchangeFile,
                                   contents == MaterialsOnly ? StoredRowCheck::MaterialsOnly : StoredRowCheck::Everything);
    const QString problem = check.problemIn(database.getDatabase());
    // The full stop is added only to a real problem; a lone "." would count as a refusal.
    return problem.isEmpty() ? QString() : problem + '.';
}
