#pragma once

class CProject;

// The editing modes of a project (slanting edit, surface edit, shrink/stretch with batch
// move, tape measure, split). They are view state, never stored; held here, per project,
// until the project carries them itself. The controller forgets them whenever it replaces the model.
class ProjectEditModes
{
public:
    struct Flags
    {
        bool surfaceEditMode = false;
        bool slantingEditMode = false;
        bool shrinkStretchMode = false;
        bool shrinkStretchBatchMove = false;
        bool tapeMeasureMode = false;
        bool splitMode = false;
    };

    // The project's flags; all off for a project not seen before.
    static Flags& of(const CProject& project);
    static void forgetAll();
};
