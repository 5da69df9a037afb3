#pragma once

// The growth of the process's peak resident memory over a stretch of code, from the kernel's
// high-water mark, which the constructor resets.
class PeakMemory
{
public:
    PeakMemory();
    // False where the kernel does not let the mark be reset, and under AddressSanitizer.
    bool available() const { return m_available; }
    long growthKiB() const;

private:
    static long statusField(const char* name);

    bool m_available = false;
    long m_startKiB = 0;
};
