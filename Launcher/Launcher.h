#pragma once

#include <functional>

// The executable's whole job: run the start-up, start the program again when it asks for a
// restart, log the shutdown line, flush the logs and hand back the exit code.
class Launcher
{
public:
    using StartUp = std::function<int(int argc, char** argv)>;

    static int launch(int argc, char** argv, const StartUp& startUp);

private:
    // A detached copy of the running executable with the same arguments; a failed start is logged.
    static void restart(int argc, char** argv);
};
