/*
 * Runs the built program as child processes inside one temporary home folder and works its windows
 * from outside. Console files, the log and the database are all found from that home, so several
 * starts in one test share the same data. A started process carries the path of its console file
 * as a property, which is how its output is found again later. Processes still alive are killed
 * after the test.
 */
#include "ProgramFixture.h"
#include "ProgramPlaces.h"

#include <QFile>
#include <QVariant>

namespace program_test
{
void Program::SetUp()
{
    // Fails rather than skips: a run without a display proves nothing of the program.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display (run under xvfb-run)";
}

// Runs before the members are destroyed, so these processes are gone by the time QTemporaryDir
// removes the home folder they write in.
void Program::TearDown()
{
    for (auto& process : processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
}

QProcess& Program::start(const QStringList& arguments)
{
    // Held by pointer, so a reference returned by an earlier start stays valid when the vector
    // grows. The push precedes the file name below: the first start writes console-1.txt, the
    // second console-2.txt.
    processes.push_back(std::make_unique<QProcess>());
    QProcess& process = *processes.back();
    process.setProcessEnvironment(environmentFor(home.path()));
    // Into a file: the engine's log lines would fill a pipe that no one reads while the test
    // waits, and the program would block on its next line.
    const QString console = home.filePath(QStringLiteral("console-%1.txt").arg(processes.size()));
    process.setProperty("console", console);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(console);
    process.start(QStringLiteral(PV_PROGRAM), arguments);
    process.waitForStarted();
    return process;
}

std::string Program::consoleOf(const QProcess& process)
{
    QFile file(process.property("console").toString());
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

QString Program::dataFolder() const
{
    return dataFolderIn(home.path());
}

QString Program::databasePath() const
{
    return databaseIn(home.path());
}

QString Program::logFile(const QString& name) const
{
    QFile file(dataFolder() + QStringLiteral("/logs/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int Program::closeAndConfirm(QProcess& process, const QString& window)
{
    askToClose(window);
    const QString box = waitForWindow(kQuitBox);
    if (box.isEmpty()) {
        // An ASSERT macro returns without a value and cannot stand in a function returning int, so
        // the failure is recorded and -1 returned by hand.
        ADD_FAILURE() << "the close request showed no quit question; windows: " << describeWindows();
        return -1;
    }
    pressReturnIn(box);
    if (process.waitForFinished(kWaitMs))
        return process.exitCode();
    ADD_FAILURE() << "still running after Yes; windows: " << describeWindows();
    return -1;
}

// A failed ASSERT leaves this function only; the calling test goes on unless it checks for the
// failure itself.
void Program::fillNewProject(const QString& dialog, const QString& customer, const QString& name,
                             const std::array<QString, 3>& room)
{
    const QString customerDialog = openWithClick(dialog, kNewCustomerButton.x, kNewCustomerButton.y, kCustomerDialog);
    ASSERT_FALSE(customerDialog.isEmpty()) << describeWindows();
    typeInto(customerDialog, kCustomerName.x, kCustomerName.y, customer);
    click(customerDialog, kCreateCustomer.x, kCreateCustomer.y);
    ASSERT_TRUE(waitUntilGone(customerDialog)) << describeWindows();
    typeInto(dialog, kProjectName.x, kProjectName.y, name);
    typeInto(dialog, kProjectHeight.x, kProjectHeight.y, room[0]);
    typeInto(dialog, kProjectWidth.x, kProjectWidth.y, room[1]);
    typeInto(dialog, kProjectDepth.x, kProjectDepth.y, room[2]);
    click(dialog, kCreateProject.x, kCreateProject.y);
    ASSERT_TRUE(waitUntilGone(dialog)) << describeWindows();
}

} // namespace program_test
