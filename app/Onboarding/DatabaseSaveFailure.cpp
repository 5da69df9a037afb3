#include "Onboarding/DatabaseSaveFailure.h"

#include "CDatabase.h"
#include "IDatabaseLocations.h"
#include "Utils/WriteAccess.h"

#include <QCoreApplication>
#include <QDir>

QString DatabaseSaveFailure::reason()
{
    const IDatabaseLocations* locations = CDatabase::locations();
    const QString path = locations ? locations->databasePath() : QString();
    const QString problem = path.isEmpty() ? QString() : WriteAccess::databaseProblem(path);
    if (!problem.isEmpty())
        return QLatin1Char('\n') + problem;
    return QLatin1Char('\n')
        + QCoreApplication::translate("DatabaseSaveFailure", "The database %1 did not take the change.")
              .arg(QDir::toNativeSeparators(path));
}
