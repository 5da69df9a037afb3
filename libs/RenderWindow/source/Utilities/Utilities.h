#pragma once

#include <QString>

namespace Utilities
{
// A length as the interface writes it: the text of an imperial length field in imperial units
// (a 1/64 fraction where it is exact, decimals otherwise), six significant digits otherwise.
QString convertUnits(double value, bool imperial);

// Copies a file to a new name in the process's private temporary folder. The copy path is set
// even when the copy fails; a failure is logged.
bool makeTempCopy(const QString& source, QString& copyPath);
}
