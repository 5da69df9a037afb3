// Saves that the disk refuses after the start: the data folder made read-only (a read-only bind
// mount of it, as a remount does) or a small disk full. Every way a save is asked for (Save, the
// export, closing, a report) tells the system's reason in its box. Mounting needs root; where it
// is refused the test is skipped, saying why.

#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "../projects/ApplicationDatabase.h"
#include "ReadOnlyFolder.h"
#include "SmallDisk.h"

#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "commands/MessageBoxPrompt.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>

namespace
{
// Stores a shop project in a real database, opens it in the window and renames it, so that every
// save has something to write, then makes the database's folder refuse writes. Each row pairs a
// kind of refusal with a way of asking for a save. The order matters: the set-up has to write the
// shop while the folder still takes it, so the refusal starts in the test body. If this machine
// cannot produce the refusal, the test is skipped instead of failing. The second suite repeats the
// plain save with real message boxes and the keyboard shortcut.
enum class Disk { ReadOnly, Full };
enum class Route { Save, Export, Close, Report };

struct RefusedSaveRow
{
    const char* name;
    Disk disk;
    Route route;
};

// GoogleTest finds this overload by the row's type and prints the name in its messages; without it
// a failure would show the struct as raw bytes.
void PrintTo(const RefusedSaveRow& row, std::ostream* out) { *out << row.name; }

// Built from the folder of the test program, not the working directory, so the tests can be
// started from anywhere.
QString share() { return QCoreApplication::applicationDirPath() + "/../share/plankvane"; }

class SaveOnARefusingDisk : public WorkspaceFixture, public ::testing::WithParamInterface<RefusedSaveRow>
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        // A skip here leaves SetUp at once, but GoogleTest still runs TearDown; the members not
        // yet made are then null or empty, which TearDown has to bear.
        if (GetParam().disk == Disk::Full && !smallDisk.mounted())
            GTEST_SKIP() << smallDisk.skipMessage();
        application = std::make_unique<ApplicationDatabase>(folder());
        ASSERT_TRUE(application->ready());
        store.emplace(SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share())));
        // The store is handed over by address and stays a member of the fixture, so it must be
        // uninstalled before the fixture is destroyed.
        ModelStore::install(&*store);
        openShopWithAnEdit();
    }

    void TearDown() override
    {
        // The fixture is torn down while the store is still installed. The store is uninstalled
        // next, then the database goes, and the read-only folder is released last, before
        // QTemporaryDir removes the folder itself.
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
        application.reset();
        readOnly.reset();
    }

    // Only the folder part of the path is used, so the file "x" need not exist: a path of "/m/x"
    // gives "/m".
    QString folder() const { return GetParam().disk == Disk::Full ? QFileInfo(smallDisk.path("x")).path() : dataFolder.path(); }

    // The shop stored and opened, then renamed: a save has something to write.
    void openShopWithAnEdit()
    {
        const int smith = application->addCustomer("Smith");
        std::unique_ptr<CProject> shop(shop::build());
        application->database().connect();
        // This writes through the persistence layer directly, not the controller, so the
        // connection is opened and closed by hand around it. The id is read only after this save,
        // and the window then loads its own copy by that id.
        EntityTreePersistence::saveWithChildren(*shop, application->database(), smith, eCustomerInfoTable);
        application->database().disconnect();
        window->loadProjectById(shop->getId(), false);
        ASSERT_NE(controller->accessModel()->getCurrentProject(), nullptr);
        auto* rename = new CUpdateProjectInfoCommand(controller->accessModel()->getCurrentProject());
        rename->name = "Workshop";
        ASSERT_TRUE(controller->executeCommand(rename, nullptr));
    }

    // The disk refuses from now on; the reason the system gives for it, or nothing when this
    // machine cannot make it so (the test is then skipped).
    std::optional<QString> refuseWrites()
    {
        if (GetParam().disk == Disk::Full) {
            if (!smallDisk.leaveFree(0))
                return std::nullopt;
            // The expected text comes from the same C library call a program would use for this
            // error, so the test holds in any system language; strerror answers in the local 8-bit
            // encoding.
            return QString::fromLocal8Bit(std::strerror(ENOSPC));
        }
        // The connection is closed between saves; a bind mount leaves open files writable.
        application->database().disconnect();
        // Kept in a member, not a local, because the folder has to stay read-only after this
        // method returns, through the save and the checks on it.
        readOnly = std::make_unique<ReadOnlyFolder>(dataFolder.path());
        if (!readOnly->skipReason().empty())
            return std::nullopt;
        return readOnly->systemText();
    }

    std::string whyNotRefused() const
    {
        // Meant to be called after refuseWrites() has returned nothing; before that there is no
        // ReadOnlyFolder to ask and the read-only case gives an empty text.
        if (GetParam().disk == Disk::Full)
            return "the small disk could not be filled";
        return readOnly ? readOnly->skipReason() : std::string();
    }

    // Asks for the save the route makes and gives the text of the box that tells its failure.
    QString boxOfTheRoute()
    {
        // The prompt of the fixture records the boxes and takes its answers from a list, so these
        // must be set before the action is triggered. If the expected box never came, an empty
        // text is returned and the heading check fails, with no access past the end of a list.
        switch (GetParam().route) {
        case Route::Save:
            named("kSaveProjectAction")->trigger();
            return prompt->warnings.empty() ? QString() : prompt->warnings.front().text;
        case Route::Export:
            prompt->answers = {1};
            named("kExportProjectAction")->trigger();
            return prompt->questions.empty() ? QString() : prompt->questions.front().text;
        case Route::Close:
            // Closing asks twice: the first question is answered with 0, and the second, which
            // tells of the failed save, with 1. Hence the text is taken from questions[1]; after
            // these answers the test expects the project to be still open.
            prompt->answers = {0, 1};
            ui().actionClose_project->trigger();
            return prompt->questions.size() < 2 ? QString() : prompt->questions[1].text;
        case Route::Report:
            ui().actionPartsListReport->trigger();
            return prompt->warnings.empty() ? QString() : prompt->warnings.front().text;
        }
        return QString();
    }

    // The first line of the box for each route; the test adds a line break to it, so a box with
    // the heading alone does not pass.
    static QString heading(Route route)
    {
        switch (route) {
        case Route::Save: return "Error while saving project";
        case Route::Export: return "The project could not be saved. Export its last saved state?";
        case Route::Close: return "The project could not be saved. Do you want to go on and lose the unsaved changes?";
        case Route::Report:
            return "The project could not be saved, so the report would show outdated data. The report is not run.";
        }
        return QString();
    }

    QTemporaryDir dataFolder;
    SmallDisk smallDisk;
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::unique_ptr<ApplicationDatabase> application;
    std::optional<DatabaseModelStore> store;
};

TEST_P(SaveOnARefusingDisk, TheBoxGivesTheSystemsReason)
{
    const std::optional<QString> reason = refuseWrites();
    if (!reason)
        GTEST_SKIP() << whyNotRefused();
    const QString box = boxOfTheRoute();
    EXPECT_TRUE(box.startsWith(heading(GetParam().route) + "\n")) << box.toStdString();
    EXPECT_TRUE(box.contains(*reason)) << "the system's reason \"" << reason->toStdString() << "\" in: "
                                       << box.toStdString();
    ASSERT_NE(controller->accessModel()->getCurrentProject(), nullptr) << "the project stays open";
    EXPECT_EQ(controller->accessModel()->getCurrentProject()->getName(), "Workshop") << "with its edit";
    // The box could be right and the success note still follow it, so the notes are searched too;
    // an empty list passes.
    EXPECT_TRUE(std::none_of(prompt->notes.begin(), prompt->notes.end(),
                             [](const auto& note) { return note.text == "Project successfully saved"; }));
}

// Two disks by four routes give eight tests. The row's name becomes the end of the test's name, as
// in "FullClose", so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Disks, SaveOnARefusingDisk,
    ::testing::Values(RefusedSaveRow{"ReadOnlySave", Disk::ReadOnly, Route::Save},
                      RefusedSaveRow{"ReadOnlyExport", Disk::ReadOnly, Route::Export},
                      RefusedSaveRow{"ReadOnlyClose", Disk::ReadOnly, Route::Close},
                      RefusedSaveRow{"ReadOnlyReport", Disk::ReadOnly, Route::Report},
                      RefusedSaveRow{"FullSave", Disk::Full, Route::Save},
                      RefusedSaveRow{"FullExport", Disk::Full, Route::Export},
                      RefusedSaveRow{"FullClose", Disk::Full, Route::Close},
                      RefusedSaveRow{"FullReport", Disk::Full, Route::Report}),
    [](const auto& info) { return std::string(info.param.name); });
// Ctrl+S on the window, with the program's own boxes: the warning that comes up gives the reason.
class CtrlSOnARefusingDisk : public SaveOnARefusingDisk
{
};

TEST_P(CtrlSOnARefusingDisk, TheWarningBoxShownGivesTheSystemsReason)
{
    controller->setPrompt(std::make_unique<MessageBoxPrompt>());
    // The recording prompt has been replaced, so nothing below may read it; the boxes are read
    // from the screen.
    prompt = nullptr;
    showWindow();
    const std::optional<QString> reason = refuseWrites();
    if (!reason)
        GTEST_SKIP() << whyNotRefused();
    QStringList shown;
    QTimer answer;
    // A modal box runs its own event loop and keeps keyClick() from returning. The timer ticks
    // inside that loop, notes the text and presses the first button, which lets the key press
    // finish. Ticks without a visible message box do nothing.
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown << box->text();
        box->buttons().front()->click();
    });
    answer.start();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    answer.stop();
    // Every box met is noted, so a second warning for the same failure shows up here, with all the
    // texts joined in the message.
    ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.front().startsWith("Error while saving project\n")) << shown.front().toStdString();
    EXPECT_TRUE(shown.front().contains(*reason)) << shown.front().toStdString();
}

// Only the disk of the row matters to this test; the route is always the plain save, which is what
// the shortcut asks for.
INSTANTIATE_TEST_SUITE_P(Disks, CtrlSOnARefusingDisk,
                         ::testing::Values(RefusedSaveRow{"ReadOnly", Disk::ReadOnly, Route::Save},
                                           RefusedSaveRow{"Full", Disk::Full, Route::Save}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
