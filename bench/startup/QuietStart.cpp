#include "QuietStart.h"

#include "ProgramDriver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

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
} // namespace

StartTimes startToQuietWindow(const QString& program, const QProcessEnvironment& environment,
                              const QString& titlePattern)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    StartTimes times;
    while (timer.elapsed() < kLongestWaitMs && process.state() != QProcess::NotRunning) {
        if (!program_test::visibleWindows(titlePattern).isEmpty()) {
            times.visible = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            break;
        }
    }
    if (times.visible >= 0)
        times.quiet = quietFrom(process.processId(), timer);
    process.kill();
    process.waitForFinished();
    return times;
}
} // namespace startup_bench
