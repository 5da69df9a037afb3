#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// The baseline the persistence is measured against: the rows of one stored project, read with
// one plain statement per table and inserted again with plain prepared inserts, straight on
// SQLite with nothing of the model around it.
class RawProjectRows
{
public:
    explicit RawProjectRows(const std::string& path);
    ~RawProjectRows();
    RawProjectRows(const RawProjectRows&) = delete;
    RawProjectRows& operator=(const RawProjectRows&) = delete;

    // Reads every column of every row below the project; answers the number of rows read.
    int read(int projectId);
    // Inserts the rows read last as new rows (new keys) in one transaction.
    bool insertAgain();
    int rowCount() const;

private:
    struct Table
    {
        std::string name;
        std::string filter;
        int columns = 0;
        std::vector<std::vector<sqlite3_value*>> rows = {};
    };

    void clearRows();
    int readTable(Table& table, int projectId);
    bool insertTable(const Table& table);

    sqlite3* m_connection = nullptr;
    std::vector<Table> m_tables;
};
