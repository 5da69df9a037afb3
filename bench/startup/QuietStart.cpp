#include "QuietStart.h"

#include "ProgramDriver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <vector>

namespace startup_bench
{
namespace
{
constexpr qint64 kQuietStretchNs = 150'000'000;
constexpr qint64 kMostRunInQuietNs = 1'000'000;
constexpr int kLongestWaitMs = 30000;

// Nanoseconds the thread has run on a processor; negative when it cannot be read (it ended).
qint64 runNs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    bool read = false;
    const qint64 ns = stat.readAll().split(' ').value(0).toLongLong(&read);
    return read ? ns : -1;
}

struct Sample
{
    qint64 at;
    qint64 run;
};

// Samples the main thread from now on; the start of the first quiet stretch in seconds of the
// timer, negative when none came.
double quietFrom(qint64 pid, const QElapsedTimer& timer)
{
    std::vector<Sample> samples;
    std::size_t candidate = 0;
    while (timer.elapsed() < kLongestWaitMs) {
        const qint64 run = runNs(pid);
        if (run < 0)
            return -1;
        const Sample now{timer.nsecsElapsed(), run};
        samples.push_back(now);
        for (; now.at - samples[candidate].at >= kQuietStretchNs; ++candidate) {
            if (now.run - samples[candidate].run < kMostRunInQuietNs)
                return static_cast<double>(samples[candidate].at) / 1e9;
        }
        QThread::usleep(2000);
    }
    return -1;
}

// The process's end as a reason, with the last lines it wrote on its error output.
QString endOf(QProcess& process, QFile& errors)
{
    process.waitForFinished();
    const QString status = process.exitStatus() == QProcess::CrashExit
                               ? QStringLiteral("crashed")
                               : QStringLiteral("exit code %1").arg(process.exitCode());
    errors.seek(0);
    const QStringList lines = QString::fromLocal8Bit(errors.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return status + QStringLiteral(": ") + lines.mid(std::max(0, lines.size() - 3)).join(QStringLiteral(" / "));
}

QString failureOf(const StartTimes& times, QProcess& process, QFile& errors)
{
    const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(0);
    if (times.visible < 0)
        return ended ? QStringLiteral("ended before its window showed, ") + endOf(process, errors)
                     : QStringLiteral("its window never showed");
    return ended ? QStringLiteral("ended before its main thread went quiet, ") + endOf(process, errors)
                 : QStringLiteral("its main thread never went quiet");
}

// An X server left without clients resets itself, and drops a connection made while it resets
// before answering it; Qt's platform plugin then ends the process before any of the program's
// own code has run. Here that comes after every start and every look for a window, so such a
// start never reached the program.
bool turnedAwayByDisplay(const StartTimes& times, QFile& errors)
{
    errors.seek(0);
    return times.visible < 0 && errors.readAll().contains("could not connect to display");
}

struct Attempt
{
    StartTimes times;
    bool turnedAway = false;
};

Attempt startOnce(const QString& program, const QProcessEnvironment& environment, const QString& titlePattern)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    // Kept for the report of a start that fails.
    QTemporaryFile errors;
    errors.open();
    process.setStandardErrorFile(errors.fileName());
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    StartTimes times;
    while (timer.elapsed() < kLongestWaitMs && !process.waitForFinished(0)) {
        if (!program_test::visibleWindows(titlePattern).isEmpty()) {
            times.visible = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            break;
        }
    }
    if (times.visible >= 0)
        times.quiet = quietFrom(process.processId(), timer);
    if (times.quiet < 0)
        times.failure = failureOf(times, process, errors);
    process.kill();
    process.waitForFinished();
    return {times, turnedAwayByDisplay(times, errors)};
}
} // namespace

StartTimes startToQuietWindow(const QString& program, const QProcessEnvironment& environment,
                              const QString& titlePattern)
{
    constexpr int kMostTurnedAway = 3;
    Attempt attempt = startOnce(program, environment, titlePattern);
    for (int turnedAway = 1; turnedAway <= kMostTurnedAway && attempt.turnedAway; ++turnedAway) {
        attempt = startOnce(program, environment, titlePattern);
        attempt.times.turnedAway = turnedAway;
    }
    return attempt.times;
}
} // namespace startup_bench
