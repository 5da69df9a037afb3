#pragma once

#include "optimizer/Zav2UZ.h"

#include <QStringList>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

// The program's engine, which can be told to hold every solve until it is asked to stop, and
// which counts the solves it was handed.
class BlockingEngine : public Zav2UZ
{
public:
    std::atomic<bool> block{false};
    std::atomic<int> solves{0};
    std::atomic<bool> waiting{false};
    // The solve (counted from 1) that throws, as a broken engine would.
    std::atomic<int> throwingSolve{0};

    long StartGuillotine() override
    {
        if (++solves == throwingSolve)
            throw std::runtime_error("broken engine");
        while (block && !m_stopAsked) {
            waiting = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        waiting = false;
        m_stopAsked = false;
        return Zav2UZ::StartGuillotine();
    }
    void requestStop() override
    {
        m_stopAsked = true;
        Zav2UZ::requestStop();
    }
    int progress() const override { return block ? 500 : Zav2UZ::progress(); }

private:
    std::atomic<bool> m_stopAsked{false};
};
