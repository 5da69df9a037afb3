#pragma once

#include <QString>

#include <functional>

// Writes a file a user keeps through a partial file beside it: write gets the partial file's
// path and says whether all went well; only then does the partial file replace the target. On
// any failure the target keeps its earlier content and the partial file is removed.
bool writeReplacing(const QString& target, const std::function<bool(const QString& partialPath)>& write);
