#pragma once

// The end of a start-up as a user meets it: the window is on the screen and the program's main
// thread has gone quiet, so the window answers the first click at once. A window that is
// mapped while its thread still builds, paints or works through queued events has not ended
// its start-up.

#include <QProcessEnvironment>
#include <QString>

namespace startup_bench
{
struct StartTimes
{
    // Seconds from the process start; negative when that point never came.
    double visible = -1;
    double quiet = -1;
    // Why the start did not come to a quiet window, with what the program wrote on its error
    // output when it ended first; empty when it did.
    QString failure;
    // Earlier starts that the X server turned away before the program ran, made again.
    int turnedAway = 0;
};

// Starts the program with the environment (its error output kept for the report of a failed
// start) and watches it until its
// window of that title is visible and its main thread has run less than a millisecond in a
// stretch of 150 ms after that; `quiet` is the start of that stretch. The process is killed
// afterwards. A start that the X server turns away is made again, a few times at most.
StartTimes startToQuietWindow(const QString& program, const QProcessEnvironment& environment,
                              const QString& titlePattern);
} // namespace startup_bench
