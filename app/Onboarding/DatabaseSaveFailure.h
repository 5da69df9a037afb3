#pragma once

#include <QString>

// What a box about a failed write to the application database adds after its own text.
namespace DatabaseSaveFailure
{
// A line break and why the database could not be written: its folder or the file may not be
// written, with the system's reason; otherwise that the database refused the write.
QString reason();
}
