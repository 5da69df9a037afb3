/*
 * Turns a list of columns into finished SQL texts and into the steps that bind, compare and read a
 * row. Construction has a fixed order: the entries add names and positions, the texts are built
 * from the complete name list, and the struct of raw pointers is filled last. The public methods
 * are const, so one mapping can serve several repositories. Fields of a positioned row go through
 * shared routines, and the listed columns through their own functions.
 */
#pragma once

#include "Repositories/PositionedRow.h"
#include "Repositories/TableColumn.h"
#include "Repositories/TableSql.h"

#include <QByteArray>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace dal
{
// A table described once by its column list in stored order: the statement texts, the binder
// and the reader all follow from it, so they cannot disagree about names or positions.
// The key column is "<table>_id"; the texts quote every identifier and name each placeholder
// after its column.
template <class Row>
class TableMapping
{
public:
    // One entry of the column list: a column, a run of numbered columns, or shared columns.
    struct Entry
    {
        // The constructors are implicit so that a braced list can mix single columns, numbered
        // runs and shared parts.
        Entry(TableColumn<Row> column) { columns.push_back(std::move(column)); }
        Entry(std::vector<TableColumn<Row>> run)
            : columns(std::move(run))
        {
        }
        Entry(SharedColumns part)
            : shared(part)
            , isShared(true)
        {
        }

        // Stays empty for a shared part, whose names are worked out in addShared because they
        // depend on the table name.
        std::vector<TableColumn<Row>> columns;
        SharedColumns shared = SharedColumns::key;
        bool isShared = false;
    };

    TableMapping(const char* table, std::initializer_list<Entry> entries)
        : m_table(QString::fromLatin1(table))
        , m_key(m_table + "_id")
    {
        // List order becomes select order, and so fixes the index each column is read from.
        for (const Entry& entry : entries)
            add(entry);
        buildTexts();
        // Must come after buildTexts: assigning to the byte arrays later would leave these
        // pointers aimed at old buffers.
        m_sql = TableSql{m_tableName.constData(), m_keyName.constData(), m_select.constData(), m_insert.constData(),
                         m_update.constData()};
    }

    // The texts point into this object, so it is never copied.
    TableMapping(const TableMapping&) = delete;
    TableMapping& operator=(const TableMapping&) = delete;

    const TableSql& sql() const { return m_sql; }

    void bind(QSqlQuery& query, const Row& row, bool withKey) const
    {
        // Decided at compile time, so a row type without the positioned base never has to match
        // these routines.
        if constexpr (std::is_base_of_v<PositionedRow, Row>)
            bindPositionedFields(query, m_table, row, withKey);
        // The insert text has no key placeholder; only the update names it, in its WHERE clause.
        if (withKey && m_hasKeyColumn)
            query.bindValue(":" + m_key, row.id);
        for (const Placed& placed : m_columns)
            query.bindValue(placed.placeholder, placed.column.value(row));
    }

    // Whether the rows bind the same values. Fields are compared exactly, so a row that would
    // store anything else is never taken for the same.
    bool same(const Row& a, const Row& b) const
    {
        if constexpr (std::is_base_of_v<PositionedRow, Row>) {
            if (!samePositionedFields(a, b))
                return false;
        }
        if (m_hasKeyColumn && a.id != b.id)
            return false;
        for (const Placed& placed : m_columns) {
            if (!placed.column.same || !placed.column.same(a, b))
                return false;
        }
        return true;
    }

    Row read(const QSqlQuery& query) const
    {
        Row row;
        if constexpr (std::is_base_of_v<PositionedRow, Row>)
            readPositionedFields(query, m_bodyIndex, m_previewIndex, row);
        // Without a key entry the index would still be 0, so the flag decides whether the id is
        // read here.
        if (m_hasKeyColumn)
            row.id = readInt(query, m_keyIndex);
        // Columns are read in list order, which numbered runs depend on because each one appends
        // to the same list.
        for (const Placed& placed : m_columns)
            placed.column.read(query, placed.index, row);
        return row;
    }

private:
    struct Placed
    {
        // Position in the select list, not in m_columns: shared parts take up positions there
        // without being stored as a Placed.
        int index;
        QString placeholder;
        TableColumn<Row> column;
    };

    void add(const Entry& entry)
    {
        if (entry.isShared)
            addShared(entry.shared);
        for (const TableColumn<Row>& column : entry.columns) {
            // The size is taken before the name is appended, so it equals the new column's index.
            // In a table that starts with the key, the first listed column gets 1 and the next 2.
            m_columns.push_back({static_cast<int>(m_names.size()), ":" + column.name, column});
            m_names << column.name;
        }
    }

    void addShared(SharedColumns part)
    {
        switch (part) {
        case SharedColumns::key:
            m_hasKeyColumn = true;
            m_keyIndex = static_cast<int>(m_names.size());
            m_names << m_key;
            break;
        // Leaves m_hasKeyColumn false, so bind, same and read skip their own id step for such a
        // table.
        case SharedColumns::blockHead:
            m_names << m_key << m_table + "_parent_id";
            break;
        case SharedColumns::blockBody:
            // Only the index of the block's first column is kept; the names after it come from the
            // shared routine.
            m_bodyIndex = static_cast<int>(m_names.size());
            m_names << positionedBodyColumns(m_table);
            break;
        case SharedColumns::blockPreview:
            m_previewIndex = static_cast<int>(m_names.size());
            m_names << m_table + "_preview_image";
            break;
        }
    }

    static QString quoted(const QString& name) { return "\"" + name + "\""; }

    void buildTexts()
    {
        QStringList selected;
        QStringList stored;
        QStringList placeholders;
        QStringList assignments;
        for (const QString& name : m_names) {
            selected << quoted(name);
            // The key is selected but neither inserted nor assigned: a new row's key is left to
            // the database, and an update uses it only to find the row.
            if (name == m_key)
                continue;
            stored << quoted(name);
            placeholders << ":" + name;
            assignments << quoted(name) + " = :" + name;
        }
        const QString table = quoted(m_table);
        m_tableName = m_table.toLatin1();
        m_keyName = m_key.toLatin1();
        // Has no closing semicolon, unlike the other two texts, so a condition can follow it.
        m_select = ("SELECT " + selected.join(", ") + " FROM " + table).toLatin1();
        m_insert = ("INSERT INTO " + table + " (" + stored.join(", ") + ") VALUES (" + placeholders.join(", ") + ");")
                       .toLatin1();
        // For a table "surface" with one link this gives UPDATE "surface" SET "board_id" =
        // :board_id WHERE "surface_id" = :surface_id;
        m_update = ("UPDATE " + table + " SET " + assignments.join(", ") + " WHERE " + quoted(m_key) + " = :" + m_key +
                    ";")
                       .toLatin1();
    }

    QString m_table;
    QString m_key;
    QStringList m_names;
    std::vector<Placed> m_columns;
    bool m_hasKeyColumn = false;
    int m_keyIndex = 0;
    // -1 means the column list has no such block.
    int m_bodyIndex = -1;
    int m_previewIndex = -1;
    // These arrays own the characters that m_sql points to.
    QByteArray m_tableName;
    QByteArray m_keyName;
    QByteArray m_select;
    QByteArray m_insert;
    QByteArray m_update;
    TableSql m_sql{};
};
} // namespace dal
