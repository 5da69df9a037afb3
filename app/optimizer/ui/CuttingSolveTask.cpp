/*
 * Solves a list of job groups with one engine, on the calling thread in solveNow or on a pool
 * thread after start; both go through solveAll. During a background run the worker writes
 * m_outcome, and the owner's thread follows it through the atomic counters and the engine's
 * progress. The owner takes the outcome after finished, or gives it up with cancel, which blocks
 * until the worker has ended.
 */
#include "CuttingSolveTask.h"

#include "optimizer/CuttingRun.h"
#include "optimizer/IOptimizer.h"

#include <QDebug>
#include <QFile>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent>

#include <exception>

namespace {

constexpr int kPerMille = 1000;
// How often a held run looks at its gate again; Cancel waits at most this long for it.
constexpr int kGateLookMs = 10;

// A test's hold on background runs: the file this names holds how many groups a run may
// solve. Read only when set, as the widget map is.
QString gateFile()
{
    return qEnvironmentVariable("PLANKVANE_CUTTING_GATE");
}

long groupsAllowed(const QString& gate)
{
    QFile file(gate);
    // A missing or unreadable file, or one that holds no number, allows no group: the run stays
    // held until the file changes or the run is cancelled.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const long allowed = QString::fromLatin1(file.readAll()).trimmed().toLong(&ok);
    return ok ? allowed : 0;
}

long boardsOf(const std::vector<CuttingJobGroup>& jobs)
{
    long total = 0;
    for (const CuttingJobGroup& job : jobs)
        total += static_cast<long>(job.boards.size());
    return total;
}

} // namespace

CuttingSolveTask::CuttingSolveTask(IOptimizer& engine, QObject* parent) : QObject(parent), m_engine(engine) {}

CuttingSolveTask::~CuttingSolveTask()
{
    // The worker uses this object's members, so it must have ended before they are destroyed.
    cancel();
}

CuttingSolveTask::Outcome CuttingSolveTask::solveNow(const std::vector<CuttingJobGroup>& jobs)
{
    // m_running stays false here, so isRunning does not report this kind of run. The empty gate
    // name makes it run without waiting.
    m_cancel = false;
    m_doneBoards = 0;
    m_totalBoards = boardsOf(jobs);
    Outcome outcome;
    solveAll(jobs, outcome, QString());
    return outcome;
}

void CuttingSolveTask::waitAtGate(const QString& gate, std::size_t group) const
{
    // Group i needs a number above i: with 2 in the file, groups 0 and 1 run and group 2 waits.
    while (!m_cancel && groupsAllowed(gate) <= static_cast<long>(group))
        QThread::msleep(kGateLookMs);
}

void CuttingSolveTask::solveAll(const std::vector<CuttingJobGroup>& jobs, Outcome& outcome, const QString& gate)
{
    for (std::size_t i = 0; i < jobs.size() && !m_cancel; ++i) {
        if (!gate.isEmpty()) {
            waitAtGate(gate, i);
            if (m_cancel)
                break;
        }
        m_runningBoards = static_cast<long>(jobs[i].boards.size());
        try {
            outcome.solutions.push_back(CuttingRun::solve(m_engine, jobs[i], &m_cancel));
        } catch (const std::exception& error) {
            qWarning().noquote() << "Caught an exception during optimization: CuttingLayoutWidget::startOptimization()"
                                 << error.what();
            // The loop ends at the first failure, so the solutions kept are those of the groups
            // before it: failedGroup 2 comes with two solutions.
            outcome.failedGroup = static_cast<int>(i);
            break;
        } catch (...) {
            qWarning().noquote() << "Caught an exception during optimization: CuttingLayoutWidget::startOptimization()";
            outcome.failedGroup = static_cast<int>(i);
            break;
        }
        m_doneBoards += m_runningBoards.exchange(0);
    }
}

void CuttingSolveTask::start(std::vector<CuttingJobGroup> jobs)
{
    // The jobs, outcome and counters are set before the worker starts, since it uses them without
    // a lock. No other run may be going on.
    m_jobs = std::move(jobs);
    m_outcome = Outcome();
    m_cancel = false;
    m_doneBoards = 0;
    m_runningBoards = 0;
    m_totalBoards = boardsOf(m_jobs);
    m_running = true;
    // A watcher per run, so that a cancelled run's late signal cannot end the next one.
    auto* watcher = new QFutureWatcher<void>(this);
    m_watcher = watcher;
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
        if (watcher == m_watcher)
            onWorkerFinished();
        watcher->deleteLater();
    });
    // The gate's name is read here on the calling thread, as the capture is made before the worker
    // runs.
    m_future = QtConcurrent::run([this, gate = gateFile()] { solveAll(m_jobs, m_outcome, gate); });
    // The future is set after the connection is made, so that the end of even a very short run is
    // heard.
    watcher->setFuture(m_future);
}

void CuttingSolveTask::onWorkerFinished()
{
    m_running = false;
    m_watcher = nullptr;
    emit finished();
}

bool CuttingSolveTask::isRunning() const
{
    return m_running;
}

void CuttingSolveTask::cancel()
{
    if (!m_running)
        return;
    // The flag goes up before the engine is stopped; otherwise the loop could go on to the next
    // group.
    m_cancel = true;
    m_engine.requestStop();
    m_future.waitForFinished();
    m_running = false;
    m_watcher = nullptr;
    // Only after the wait may the outcome and the jobs be touched, since the worker uses both
    // until it ends.
    m_outcome = Outcome();
    m_jobs.clear();
}

CuttingSolveTask::Outcome CuttingSolveTask::takeOutcome()
{
    // The outcome is moved out, so it can be taken once per run.
    return std::move(m_outcome);
}

int CuttingSolveTask::progress() const
{
    if (m_totalBoards <= 0)
        return 0;
    // With 10 boards in all, 4 done and 5 in a group the engine has half finished (500), the
    // result is (4 + 2.5) * 1000 / 10 = 650.
    const double running = static_cast<double>(m_runningBoards) * m_engine.progress() / kPerMille;
    return static_cast<int>((static_cast<double>(m_doneBoards) + running) * kPerMille / m_totalBoards);
}
