#pragma once

#include <QString>

#include <spdlog/sinks/rotating_file_sink.h>

#include <cstddef>
#include <memory>

constexpr std::size_t kMaxLogFileSize = 5242880;
constexpr std::size_t kMaxLogFiles = 5;
constexpr const char* kAppLoggerName = "app";
constexpr const char* kOgreLoggerName = "ogre";

// A thread-safe sink writing folder/fileName, rotated at kMaxLogFileSize into kMaxLogFiles
// numbered copies (app.1.log ... app.5.log). Throws spdlog::spdlog_ex when it cannot open.
std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> makeRotatingFileSink(const QString& folder,
                                                                           const QString& fileName);

// Removes fileName and its rotated copies from folder; failures are ignored.
void clearRotatingLogFiles(const QString& folder, const QString& fileName);
