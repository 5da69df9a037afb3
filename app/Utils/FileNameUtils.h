#pragma once

#include <QString>

#include <string>

// File names proposed from names a user typed into the model, and where they are proposed.
namespace FileNameUtils
{
// The name as one bare file name: separators and ".." become "_", leading dots are dropped;
// "project" when nothing is left.
QString proposedFileName(const std::string& name);
// The user's documents folder; the current working folder when there is none.
QString documentsFolder();
}
