#pragma once

// A cabinet maker's whole job in the built program: started with a fresh home, driven with
// xdotool at what the program's widget map shows, and its files read back with the tools a
// user has. Each step is a member of its own file; the steps run in order on one program.

#include "OptimizerWindow.h"
#include "ProgramFixture.h"
#include "UserInput.h"
#include "WidgetScreen.h"

#include <QString>
#include <QStringList>

#include <map>

namespace endtoend
{
// The main window's title while a project is open.
extern const QString kMainWindow;
// The start screen's title.
extern const QString kStartScreen;

// The main window while that project is open.
Match mainWindowOf(const QString& project);

// What the steps made, for the later steps and the checks after the reopen.
struct JobRecord
{
    // The project's units: inches, else millimetres. The checks compare lengths in them.
    bool imperial = false;
    // The whole job, else the short one: one cabinet, no drawing, parts list or render.
    bool whole = true;
    QString customer;
    QString project;
    QStringList materials; // names as added
    QStringList cabinets; // assembly names, left to right
    QString changedCabinet; // the one widened through its assembly panel's Resize
    double changedWidth = 0;
    QString shopDrawing; // the stored drawing's name
    QStringList dimensionValues; // the four values the drawing shows
    int sheets = 0; // stock sheets the optimized layouts report names
    // The run's blade and trim widths as the optimizer window shows them, in the project's unit.
    double blade = 0;
    double trim = 0;
    std::map<QString, QString> files; // what each step wrote, by a short key ("layouts.pdf", ...)
    QString copy; // the project saved as after the reopen; the program goes on with it
    QStringList storedBeforeQuit; // every stored row of the job's tables when the program first quit
    QString treeBeforeQuit; // the file of the project's tree read then
};

// A step's time, as a line bench/endtoend collects.
void printFigure(const QString& what, qint64 ms);

class KitchenJob : public program_test::Program
{
protected:
    KitchenJob();
    void SetUp() override;

    // Starts the program on this job's home and waits for its start screen.
    void startProgram();
    // Saves the project (ctrl+s in the main window) and waits until the title shows no change.
    void saveProject();
    // Closes the main window and answers the question; the program must end with 0.
    void quitProgram();
    // A double click on the item's row in the work level navigator makes it the level the
    // views show; waits until the row is the navigator's selected one.
    void openLevel(const QString& name);
    // The file the program's cutting runs wait at; it lets every run through unless a step
    // holds one.
    QString cuttingGate() const;
    // At the cabinet's level, its assembly panel's Resize to the width (the right side moves);
    // then back at the level of the project open.
    void resizeCabinet(const QString& cabinet, double width, const QString& project);
    // The running program's process and logs.
    ProgramTrace trace() const;
    // The folder the job writes its papers into, and a path in it.
    QString papers() const;
    QString paperPath(const QString& fileName) const;
    // In a file dialog that is showing (its title a pattern): the path typed, then Return; true
    // when the dialog went.
    bool answerFileDialog(const QString& dialogPattern, const QString& path);
    // In a message box that is showing (its title a pattern): the button with that text clicked.
    bool answerBox(const QString& boxPattern, const QString& buttonText);

public:
    // The steps, in the order the test runs them.
    void createCustomerAndProject();
    void addMaterials();
    void buildCabinets();
    void buildOneCabinet();
    // The shipped base cabinet added as the wizard opens it, on the first-start materials.
    void addShippedCabinet();
    // The saved cabinet and its cut list against the table of the common cabinet of its unit.
    void checkShippedCabinet();
    void drawShopDrawing();
    void printImagesReport();
    void export3dPdf();
    void optimizeAndExport();
    void printReports();
    void renderPhoto();
    void reopenAndCheck();
    void exchangeProject();
    void quitAndCheckStored();

protected:
    // Starts the program and runs the steps in order, up to the first that fails.
    void run(std::initializer_list<void (KitchenJob::*)()> steps);

    WidgetScreen screen;
    UserInput input;
    QProcess* program = nullptr;
    JobRecord record;
};
} // namespace endtoend
