/*
 * Copies the rows of one project out of SQLite into memory and writes them back under new keys.
 * The constructor fixes the tables and their filters, read fills each table's rows and column
 * count, and insertAgain replays what read left there, so read has to come first. The values are
 * owned here until the next read or the destructor.
 */
#include "RawProjectRows.h"

namespace {

const char* const kAssemblies = "SELECT assembly_id FROM assembly WHERE project_id = ?1";
const std::string kBoards = std::string("SELECT board_id FROM board WHERE assembly_id IN (") + kAssemblies + ")";

// Ties a prepared statement to a scope, so it is finalized on an early return too. A failed
// prepare leaves the handle null, which finalize accepts.
struct Statement
{
    sqlite3_stmt* handle = nullptr;
    Statement(sqlite3* connection, const std::string& sql)
    {
        sqlite3_prepare_v2(connection, sql.c_str(), -1, &handle, nullptr);
    }
    ~Statement() { sqlite3_finalize(handle); }
};

} // namespace

RawProjectRows::RawProjectRows(const std::string& path)
{
    sqlite3_open(path.c_str(), &m_connection);
    // Parents stand before their children, and insertAgain keeps this order. A filter may name ?1
    // several times, as the one for hole does, yet one bind fills them all.
    m_tables = {
        {"customer_info", "customer_info_id = (SELECT customer_info_id FROM project WHERE project_id = ?1)"},
        {"project", "project_id = ?1"},
        {"assembly", "project_id = ?1"},
        {"board", std::string("assembly_id IN (") + kAssemblies + ")"},
        {"edge", "board_id IN (" + kBoards + ")"},
        {"surface", "board_id IN (" + kBoards + ")"},
        {"control_point", "board_id IN (" + kBoards + ")"},
        {"hole", "surface_id IN (SELECT surface_id FROM surface WHERE board_id IN (" + kBoards
                     + ")) OR edge_id IN (SELECT edge_id FROM edge WHERE board_id IN (" + kBoards + "))"},
    };
}

RawProjectRows::~RawProjectRows()
{
    clearRows();
    sqlite3_close(m_connection);
}

// The vectors hold raw pointers, so each value must be freed before its row is dropped. Names,
// filters and column counts stay.
void RawProjectRows::clearRows()
{
    for (Table& table : m_tables) {
        for (auto& row : table.rows)
            for (sqlite3_value* value : row)
                sqlite3_value_free(value);
        table.rows.clear();
    }
}

int RawProjectRows::read(int projectId)
{
    clearRows();
    int count = 0;
    for (Table& table : m_tables)
        count += readTable(table, projectId);
    return count;
}

int RawProjectRows::readTable(Table& table, int projectId)
{
    Statement select(m_connection, "SELECT * FROM " + table.name + " WHERE " + table.filter);
    sqlite3_bind_int(select.handle, 1, projectId);
    table.columns = sqlite3_column_count(select.handle);
    while (sqlite3_step(select.handle) == SQLITE_ROW) {
        std::vector<sqlite3_value*> row;
        row.reserve(table.columns);
        // A column's value lasts only until the next step, so the row keeps duplicates.
        for (int c = 0; c < table.columns; ++c)
            row.push_back(sqlite3_value_dup(sqlite3_column_value(select.handle, c)));
        table.rows.push_back(std::move(row));
    }
    return static_cast<int>(table.rows.size());
}

bool RawProjectRows::insertAgain()
{
    sqlite3_exec(m_connection, "BEGIN", nullptr, nullptr, nullptr);
    bool done = true;
    // After the first failure no further table is tried, and the rollback removes what was already
    // inserted.
    for (const Table& table : m_tables)
        done = done && insertTable(table);
    sqlite3_exec(m_connection, done ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return done;
}

// The key column is left NULL so that every row takes a new key.
bool RawProjectRows::insertTable(const Table& table)
{
    std::string sql = "INSERT INTO " + table.name + " VALUES (NULL";
    // Four columns give VALUES (NULL, ?, ?, ?).
    for (int c = 1; c < table.columns; ++c)
        sql += ", ?";
    sql += ")";
    Statement insert(m_connection, sql);
    for (const auto& row : table.rows) {
        // Column 0 has no placeholder and parameters count from 1, so row[c] belongs to parameter
        // c. References to other tables keep the values read.
        for (int c = 1; c < table.columns; ++c)
            sqlite3_bind_value(insert.handle, c, row[c]);
        if (sqlite3_step(insert.handle) != SQLITE_DONE)
            return false;
        // The statement must be reset before the next row can be bound.
        sqlite3_reset(insert.handle);
    }
    return true;
}

int RawProjectRows::rowCount() const
{
    int count = 0;
    for (const Table& table : m_tables)
        count += static_cast<int>(table.rows.size());
    return count;
}
