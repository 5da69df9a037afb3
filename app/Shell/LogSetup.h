#pragma once

#include <QString>

// Sets up the loggers "app" and "ogre" in two steps, so that a second start of the program
// never touches the files of the running instance: console logging and the Qt message
// handler right after the application object is built, file logging only once this process
// is known to be the first instance.
class LogSetup
{
public:
    // Console sink only, both loggers on it, "app" as the default logger, Qt's messages
    // routed in.
    static void initConsoleLogging();

    // Adds "app.log" and a fresh, emptied "ogre.log" in logFolder to the loggers and removes
    // the old log file that lay directly in the data folder.
    static void initFileLogging(const QString& logFolder, const QString& legacyLogFile);

    static void writeBanner(const QString& databasePath);

private:
    static void registerLoggers();
};
