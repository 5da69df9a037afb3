#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <string>

class QSqlQuery;

// How row fields travel to and from SQL.
namespace dal
{
// A link to another row: 0 is written as NULL.
QVariant idValue(int id);
QVariant textValue(const std::string& text);
// A null array is written as NULL.
QVariant blobValue(const QByteArray& bytes);
QVariant boolValue(bool value);

int readInt(const QSqlQuery& query, int column);
double readDouble(const QSqlQuery& query, int column);
std::string readText(const QSqlQuery& query, int column);
QByteArray readBlob(const QSqlQuery& query, int column);
// True only for a stored 1.
bool readBool(const QSqlQuery& query, int column);
// True for any stored value other than 0, for the flags that older writers stored loosely.
bool readNonZero(const QSqlQuery& query, int column);
QDate readDate(const QSqlQuery& query, int column);
QDateTime readDateTime(const QSqlQuery& query, int column);
} // namespace dal
