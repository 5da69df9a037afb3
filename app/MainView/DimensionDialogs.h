#pragma once

class IDimensionDialogs;

// Where the main view form finds the dimensioning dialogs; installed once at start-up, not owned.
class DimensionDialogs
{
public:
    static void install(IDimensionDialogs* dialogs);
    // Null when nothing is installed.
    static IDimensionDialogs* get();

private:
    static IDimensionDialogs* s_dialogs;
};
