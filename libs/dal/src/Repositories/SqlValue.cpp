/*
 * Converts row fields to bound values and query columns back to fields. The column kinds use these
 * functions in pairs, so a change to how one writes NULL or a flag must suit its reader.
 */
#include "SqlValue.h"

#include <QSqlQuery>
#include <QString>

namespace dal
{
QVariant idValue(int id)
{
    // A QVariant built from a type alone is a null of that type: 0 is bound as NULL, 7 as 7.
    return id == 0 ? QVariant(QVariant::Int) : QVariant(id);
}

QVariant textValue(const std::string& text)
{
    // The explicit length keeps text after an embedded zero byte.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QVariant blobValue(const QByteArray& bytes)
{
    return bytes.isNull() ? QVariant(QVariant::ByteArray) : QVariant(bytes);
}

QVariant boolValue(bool value)
{
    return value ? 1 : 0;
}

int readInt(const QSqlQuery& query, int column)
{
    return query.value(column).toInt();
}

double readDouble(const QSqlQuery& query, int column)
{
    return query.value(column).toDouble();
}

std::string readText(const QSqlQuery& query, int column)
{
    return query.value(column).toString().toStdString();
}

QByteArray readBlob(const QSqlQuery& query, int column)
{
    const QVariant value = query.value(column);
    // Keeps NULL distinct from a stored but empty blob.
    return value.isNull() ? QByteArray() : value.toByteArray();
}

bool readBool(const QSqlQuery& query, int column)
{
    return query.value(column).toInt() == 1;
}

bool readNonZero(const QSqlQuery& query, int column)
{
    return query.value(column).toInt() != 0;
}

QDate readDate(const QSqlQuery& query, int column)
{
    return query.value(column).toDate();
}

QDateTime readDateTime(const QSqlQuery& query, int column)
{
    return query.value(column).toDateTime();
}
} // namespace dal
