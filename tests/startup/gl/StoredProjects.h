#pragma once

#include "CDatabase.h"
#include "DalContext.h"
#include "Persistence/DatabaseModelStore.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class CProject;

namespace program_test
{
// The program's database file read and written by the program's own model code, as the
// program would, on a connection of this test process.
class StoredProjects
{
public:
    explicit StoredProjects(const QString& databasePath);
    ~StoredProjects();

    // Installs the prepared database at the path, as a first start would.
    static bool installPrepared(const QString& databasePath);

    // The id of the project of that name, or 0.
    int projectId(const QString& name);
    // The customer's name of the project of that name; empty when there is none.
    QString customerOf(const QString& projectName);
    // Seconds spent on the project, as stored.
    int secondsSpent(const QString& projectName);
    // A board as stored: its name, its size in the model's order (height, width, depth), the
    // name of its material and its place from its container's bottom and left.
    struct Board
    {
        std::string name;
        double height;
        double width;
        double depth;
        QString material;
        double bottom;
        double left;
    };
    // The boards of the project's assemblies, assembly by assembly, each in its stored order.
    std::vector<Board> boards(int projectId);
    // Every stored field of the project's tree, its dates left out (each save moves them).
    std::string dump(int projectId);
    // "ok", or what SQLite found damaged.
    QString integrity();
    // Saves a project for a new customer of that name; its id, or 0.
    int save(const QString& customerName, CProject& project);

    // Ten assemblies of a hundred boards of the first stock material, saved for a new customer;
    // the project's id, or 0.
    int saveThousandBoards(const QString& customerName, const std::string& projectName);

private:
    QString value(const QString& sql, const QString& argument);

    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    std::unique_ptr<DatabaseModelStore> m_store;
};
} // namespace program_test
