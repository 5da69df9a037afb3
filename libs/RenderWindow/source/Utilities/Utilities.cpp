#include "Utilities/Utilities.h"

#include "Utilities/FractionEntry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <QtGlobal>

namespace Utilities
{
namespace
{
// One folder readable only by this user for the whole run, removed when the process ends;
// copies never land under guessable names in the shared temporary folder.
const QTemporaryDir& privateTempFolder()
{
    static const QTemporaryDir folder;
    return folder;
}
}

QString convertUnits(double value, bool imperial)
{
    if (imperial)
        return FractionEntry::imperialText(value);
    return QString::number(value, 'g', 6);
}

bool makeTempCopy(const QString& source, QString& copyPath)
{
    const QTemporaryDir& folder = privateTempFolder();
    copyPath = QDir::toNativeSeparators(
        folder.path() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces));
    const bool copied = folder.isValid() && QFile::copy(source, copyPath);
    if (!copied)
        qWarning("Unable to create a temp file in \"%s\" for \"%s\"", qUtf8Printable(copyPath), qUtf8Printable(source));
    return copied;
}
}
