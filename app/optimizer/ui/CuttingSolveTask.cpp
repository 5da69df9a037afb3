#include "CuttingSolveTask.h"

#include "optimizer/CuttingRun.h"
#include "optimizer/IOptimizer.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <exception>

namespace {

constexpr int kPerMille = 1000;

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
    cancel();
}

CuttingSolveTask::Outcome CuttingSolveTask::solveNow(const std::vector<CuttingJobGroup>& jobs)
{
    m_cancel = false;
    m_doneBoards = 0;
    m_totalBoards = boardsOf(jobs);
    Outcome outcome;
    solveAll(jobs, outcome);
    return outcome;
}

void CuttingSolveTask::solveAll(const std::vector<CuttingJobGroup>& jobs, Outcome& outcome)
{
    for (std::size_t i = 0; i < jobs.size() && !m_cancel; ++i) {
        m_runningBoards = static_cast<long>(jobs[i].boards.size());
        try {
            outcome.solutions.push_back(CuttingRun::solve(m_engine, jobs[i], &m_cancel));
        } catch (const std::exception& error) {
            qWarning().noquote() << "Caught an exception during optimization: CuttingLayoutWidget::startOptimization()"
                                 << error.what();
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
    m_future = QtConcurrent::run([this] { solveAll(m_jobs, m_outcome); });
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
    m_cancel = true;
    m_engine.requestStop();
    m_future.waitForFinished();
    m_running = false;
    m_watcher = nullptr;
    m_outcome = Outcome();
    m_jobs.clear();
}

CuttingSolveTask::Outcome CuttingSolveTask::takeOutcome()
{
    return std::move(m_outcome);
}

int CuttingSolveTask::progress() const
{
    if (m_totalBoards <= 0)
        return 0;
    const double running = static_cast<double>(m_runningBoards) * m_engine.progress() / kPerMille;
    return static_cast<int>((static_cast<double>(m_doneBoards) + running) * kPerMille / m_totalBoards);
}
