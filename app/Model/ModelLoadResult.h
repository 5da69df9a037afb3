#pragma once

#include <string>
#include <vector>

// What a load of a project came to: loaded, no such project, or a file that could not be read;
// with the message for the user when it did not load, and what a load could not read whole.
struct ModelLoadResult
{
    enum eOutcome
    {
        eLoaded,
        eNotFound,
        eUnreadable
    };

    eOutcome outcome = eUnreadable;
    std::string message;
    std::vector<std::string> notes;

    bool loaded() const { return outcome == eLoaded; }
};
