#pragma once

#include "optimizer/Zav2UZ.h"

#include <QElapsedTimer>

#include <atomic>

// The program's engine, telling when its last solve ended and whether one is running.
class TimedEngine : public Zav2UZ
{
public:
    std::atomic<qint64> lastEnd{0};
    std::atomic<bool> solving{false};
    QElapsedTimer clock;

    TimedEngine() { clock.start(); }
    long StartGuillotine() override
    {
        solving = true;
        const long result = Zav2UZ::StartGuillotine();
        solving = false;
        lastEnd = clock.nsecsElapsed();
        return result;
    }
};
