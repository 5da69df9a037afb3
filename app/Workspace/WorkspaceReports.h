#pragma once

#include <string>
#include <vector>

class IController;
class IUserPrompt;

// The steps the workspace's report and export commands take before their tools run: reports
// read the database with SQL, so the project is saved first.
class WorkspaceReports
{
public:
    // Neither is owned.
    WorkspaceReports(IController& controller, IUserPrompt& prompt);

    // Saves the project, with what the focused field holds. When that fails the user is told
    // why and that the report would show outdated data, and the answer is false: the report is
    // not run.
    bool saveForReport();
    // Asks to save before the cut-list export and saves when something changed, telling the
    // user how the save went. True when the export goes on (also after a failed save).
    bool prepareCutListExport();

private:
    // What the focused field holds, applied first; a refused text is told and stops the report.
    bool applyPendingEdit();
    // Why the last save failed, as the store said it.
    std::vector<std::string> saveMessages() const;

    IController& m_controller;
    IUserPrompt& m_prompt;
};
