// The launcher over a stand-in start-up: every run appends its arguments as one line to the
// file named by PV_PROBE_LOG; the first run asks for a restart, later runs end with 0.

#include "Launcher.h"

#include "Shell/ExitCodes.h"

#include <QFile>
#include <QString>
#include <QStringList>

int main(int argc, char** argv)
{
    return Launcher::launch(argc, argv, [](int count, char** values) {
        QFile log(QString::fromUtf8(qgetenv("PV_PROBE_LOG")));
        const bool firstRun = !log.exists();
        log.open(QIODevice::WriteOnly | QIODevice::Append);
        QStringList arguments;
        for (int i = 1; i < count; ++i)
            arguments << QString::fromUtf8(values[i]);
        log.write(arguments.join(QLatin1Char('|')).toUtf8() + '\n');
        return firstRun ? exitcode::kRestart : exitcode::kClean;
    });
}
