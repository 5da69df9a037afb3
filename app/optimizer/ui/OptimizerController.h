#pragma once

#include <QObject>
#include <QPointer>

class OptimizerDialog;

// Opens the optimizer window over the current project. The window is not owned: it stays open
// when its controller goes, and releases itself when it closes.
class OptimizerController : public QObject
{
    Q_OBJECT
public:
    explicit OptimizerController(QObject* parent = nullptr);

    // Without a current project nothing opens. The flag has no effect.
    void runOptimizer(bool show);
    OptimizerDialog* window() const;

public slots:
    void onExitOptimizier();

private:
    QPointer<OptimizerDialog> m_window;
};
