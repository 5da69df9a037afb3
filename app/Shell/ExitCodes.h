#pragma once

// What the program's process ends with.
namespace exitcode
{
constexpr int kClean = 0;            // normal end, or the request handed to the running instance
constexpr int kEngineFailed = 1;     // the 3D engine did not start
constexpr int kNoDatabase = 2;       // the database file is missing and could not be provided
constexpr int kMigrationFailed = 3;  // the database could not be brought to the current schema
constexpr int kRestart = 1024;       // the launcher starts the program again
}
