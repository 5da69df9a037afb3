#include "Launcher.h"
#include "WidgetMap.h"

#include "Shell/ExitCodes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <spdlog/spdlog.h>

namespace
{
// The startup macro takes an unqualified function name.
void installWidgetMap()
{
    WidgetMap::installIfAsked();
}
} // namespace

// Runs as soon as the application object exists, before the first window shows.
Q_COREAPP_STARTUP_FUNCTION(installWidgetMap)

int Launcher::launch(int argc, char** argv, const StartUp& startUp)
{
    const int result = startUp(argc, argv);
    if (result == exitcode::kRestart)
        restart(argc, argv);
    qInfo() << ">>>>>>>>> Shutting down Plankvane 3D with result code <<<<<<<<<" << result;
    spdlog::shutdown();
    return result;
}

void Launcher::restart(int argc, char** argv)
{
    // The running file itself, so a relative argv[0] or a changed working folder cannot start
    // something else.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    if (!QProcess::startDetached(program, arguments))
        qWarning() << "Unable to start Plankvane 3D again:" << program;
}
