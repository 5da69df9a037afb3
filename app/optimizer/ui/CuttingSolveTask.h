#pragma once

#include "optimizer/CuttingJob.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <vector>

class IOptimizer;
template <class T>
class QFutureWatcher;

// Solves prepared groups one after another with one engine, on this thread or on a worker.
// The worker touches nothing but the jobs it was given and the engine. A background run waits
// before each group while the file named by PLANKVANE_CUTTING_GATE (when set) allows no more.
class CuttingSolveTask : public QObject
{
    Q_OBJECT
public:
    struct Outcome
    {
        // One per solved group, in the jobs' order.
        std::vector<CuttingJobSolution> solutions;
        // The group whose solve threw (-1: none); the groups after it are not run.
        int failedGroup = -1;
    };

    CuttingSolveTask(IOptimizer& engine, QObject* parent);
    // Stops a running solve and waits for it.
    ~CuttingSolveTask() override;

    Outcome solveNow(const std::vector<CuttingJobGroup>& jobs);
    // Emits finished on this object's thread when the last group is solved.
    void start(std::vector<CuttingJobGroup> jobs);
    bool isRunning() const;
    // Stops the engine, waits for the worker and drops what it found; finished is not emitted.
    void cancel();
    Outcome takeOutcome();
    // Per mille of the boards: those of solved groups and the running group's share.
    int progress() const;

signals:
    void finished();

private:
    // With a gate file (tests), each group waits until the file allows it or the run is cancelled.
    void solveAll(const std::vector<CuttingJobGroup>& jobs, Outcome& outcome, const QString& gate);
    void waitAtGate(const QString& gate, std::size_t group) const;
    void onWorkerFinished();

    IOptimizer& m_engine;
    std::vector<CuttingJobGroup> m_jobs;
    Outcome m_outcome;
    QFuture<void> m_future;
    QPointer<QFutureWatcher<void>> m_watcher;
    bool m_running = false;
    std::atomic<bool> m_cancel{false};
    std::atomic<long> m_doneBoards{0};
    std::atomic<long> m_runningBoards{0};
    long m_totalBoards = 0;
};
