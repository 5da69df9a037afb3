#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct StartupServices;

// The main library's entry point: the application object, the hand-over to a running instance,
// the announced start-up stages behind the splash, the event loop and the tear-down.
class ApplicationInitializer
{
    Q_DECLARE_TR_FUNCTIONS(ApplicationInitializer)

public:
    // The whole run with the program's message boxes and engine; the process exit code
    // (exitcode::kRestart asks the launcher to start the program again).
    static int init(int argc, char** argv);
    // The same with the given services.
    static int run(int& argc, char** argv, const StartupServices& services);

    // The argument after the first exact "--cwa"; empty when absent or last.
    static QString checkApplicationArgumentListForCWAKey();
    static QString checkArgumentListForCWAKey(const QStringList& arguments);
    static QStringList stageNames();
};
