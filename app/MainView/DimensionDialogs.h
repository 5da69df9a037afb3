#pragma once

class IDimensionDialogs;

// Where the main view form finds the dimensioning dialogs; installed once at start-up, not owned.
class DimensionDialogs
{
public:
    static void install(IDimensionDialogs* dialogs);
    // Stops the program when nothing is installed.
    static IDimensionDialogs& get();
    static bool installed();

private:
    static IDimensionDialogs* s_dialogs;
};
