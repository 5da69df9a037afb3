#pragma once

// The tools a user has for checking what the program wrote, from Debian's packages: poppler's
// pdfinfo and pdftotext, qpdf, sqlite3, and Python (with ezdxf) for DXF and CSV files.

#include <QString>
#include <QStringList>

namespace endtoend
{
struct ToolRun
{
    int exitCode = -1;
    QString output; // standard output
    QString errors; // standard error

    bool ok() const { return exitCode == 0; }
};

ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs = 120000);
int pdfPages(const QString& pdf);
QString pdfText(const QString& pdf);
// qpdf --check; ok() when the file's structure is sound.
ToolRun qpdfCheck(const QString& pdf);
// sqlite3 on the database file, rows as lines of "|"-separated fields.
QStringList sqliteRows(const QString& database, const QString& sql);
// One of this folder's Python checks (tests/endtoend/*.py), run with Debian's python3.
ToolRun pythonCheck(const QString& script, const QStringList& arguments);
// The project's tree as project_tree.py reads it from the database, keyed by paths of names;
// with a file of a tree read before, what differs from it.
ToolRun projectTree(const QString& database, const QString& project, const QString& earlier = QString());
bool writeText(const QString& path, const QString& text);
} // namespace endtoend
