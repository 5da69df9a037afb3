#pragma once

#include "Repositories/SqlValue.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace dal
{
// Columns whose names and values come from shared routines rather than from a row field.
enum class SharedColumns
{
    key,          // "<table>_id", bound only for updates
    blockHead,    // "<table>_id" and "<table>_parent_id" of a positioned row
    blockBody,    // a positioned row's name to standard columns
    blockPreview, // "<table>_preview_image"
};

// One column of a table: its name, the value a row binds to it, how it reads the value back and
// whether two rows hold the same field (compared exactly; a column without it always differs).
template <class Row>
struct TableColumn
{
    QString name;
    std::function<QVariant(const Row&)> value;
    std::function<void(const QSqlQuery&, int, Row&)> read;
    std::function<bool(const Row&, const Row&)> same;
};

// The column kinds of the row records, each tied to one field of the row.
namespace column
{
template <class Row, class T, class Write, class Read>
TableColumn<Row> mapped(const char* name, T Row::*field, Write write, Read read)
{
    return {QString::fromLatin1(name), [field, write](const Row& row) { return QVariant(write(row.*field)); },
            [field, read](const QSqlQuery& query, int index, Row& row) { row.*field = read(query, index); },
            [field](const Row& a, const Row& b) { return a.*field == b.*field; }};
}

template <class Row>
TableColumn<Row> integer(const char* name, int Row::*field)
{
    return mapped(name, field, [](int value) { return QVariant(value); }, readInt);
}

// A link to another row: 0 is stored as NULL and NULL reads back as 0.
template <class Row>
TableColumn<Row> link(const char* name, int Row::*field)
{
    return mapped(name, field, idValue, readInt);
}

template <class Row>
TableColumn<Row> real(const char* name, double Row::*field)
{
    return mapped(name, field, [](double value) { return QVariant(value); }, readDouble);
}

template <class Row>
TableColumn<Row> text(const char* name, std::string Row::*field)
{
    return mapped(name, field, textValue, readText);
}

// Stored as 0 or 1; only a stored 1 reads back as true.
template <class Row>
TableColumn<Row> flag(const char* name, bool Row::*field)
{
    return mapped(name, field, boolValue, readBool);
}

// Stored as 0 or 1; any non-zero value reads back as true.
template <class Row>
TableColumn<Row> looseFlag(const char* name, bool Row::*field)
{
    return mapped(name, field, boolValue, readNonZero);
}

template <class Row>
TableColumn<Row> blob(const char* name, QByteArray Row::*field)
{
    return mapped(name, field, blobValue, readBlob);
}

template <class Row>
TableColumn<Row> date(const char* name, QDate Row::*field)
{
    return mapped(name, field, [](const QDate& value) { return QVariant(value); }, readDate);
}

template <class Row>
TableColumn<Row> dateTime(const char* name, QDateTime Row::*field)
{
    return mapped(name, field, [](const QDateTime& value) { return QVariant(value); }, readDateTime);
}

// A short list spread over the columns prefix0 .. prefix(count - 1): NULL past the list's end,
// and reading skips NULL columns so that the values after a gap close up.
template <class Row, class T>
std::vector<TableColumn<Row>> numbered(const char* prefix, std::vector<T> Row::*field, std::size_t count)
{
    std::vector<TableColumn<Row>> columns;
    for (std::size_t at = 0; at < count; ++at) {
        columns.push_back({QString::fromLatin1(prefix) + QString::number(at),
                           [field, at](const Row& row) {
                               const std::vector<T>& list = row.*field;
                               return at < list.size() ? QVariant(list[at]) : QVariant();
                           },
                           [field](const QSqlQuery& query, int index, Row& row) {
                               if (!query.isNull(index))
                                   (row.*field).push_back(query.value(index).value<T>());
                           },
                           [field](const Row& a, const Row& b) { return a.*field == b.*field; }});
    }
    return columns;
}
} // namespace column
} // namespace dal
