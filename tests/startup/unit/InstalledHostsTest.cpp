// The end of the program's wiring checks the hosts lower modules reach through seams of their
// own: one missing stops the program at start-up, naming it.

#include "Application/InstalledHosts.h"
#include "Application/ProgramMaterialDialogs.h"
#include "Dimensioning/DimensioningWidgets.h"
#include "Forms/AddToLibrarySupport.h"
#include "MainView/DimensionDialogs.h"
#include "MainView/DimensioningToolbarServices.h"
#include "optimizer/ui/OptimizerMaterialDialogs.h"
#include "ui/holes/HoleContourDialog.h"
#include "ui/materials/MaterialDialogHosts.h"
#include "ui/resize/ShrinkStretchManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class InstalledHosts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MaterialDialogHosts::setBackupDialog([](QWidget*) { return false; });
        MaterialDialogHosts::setBackupsWindow([](QWidget*) { return false; });
        MaterialDialogHosts::setMaterialEditor([](QWidget*, MaterialCommandBase&, int) { return false; });
        HoleContourDialog::install([](ContouringHandler&, CAbstractForm&, bool) { return false; });
        AddToLibrarySupport::setDialogFactory([](QWidget*) { return std::unique_ptr<IAddToLibraryDialog>(); });
        ShrinkStretchManager::install(&shrinkStretch);
    }

    void TearDown() override
    {
        MaterialDialogHosts::setBackupDialog({});
        MaterialDialogHosts::setBackupsWindow({});
        MaterialDialogHosts::setMaterialEditor({});
        HoleContourDialog::install({});
        AddToLibrarySupport::setDialogFactory({});
    }

    DimensioningWidgets dimensioning;
    ProgramMaterialDialogs materialDialogs;
    ShrinkStretchManager shrinkStretch;
};

TEST_F(InstalledHosts, AllInstalledLetStartUpGoOn)
{
    requireInstalledHosts();
    SUCCEED();
}

struct MissingHost
{
    const char* name;
    std::function<void()> uninstall;
    const char* message;
};

const MissingHost kMissingHosts[] = {
    {"DimensionDialogs", [] { DimensionDialogs::install(nullptr); }, "The dimensioning dialogs is not installed"},
    {"DimensioningToolBar", [] { DimensioningToolbarServices::install({}); },
     "The dimensioning tool bar is not installed"},
    {"OptimizerMaterialDialogs", [] { OptimizerMaterialDialogs::install(nullptr); },
     "The optimizer's material dialogs is not installed"},
    {"MaterialEditor", [] { MaterialDialogHosts::setMaterialEditor({}); }, "The material dialogs is not installed"},
    {"HoleContourDialog", [] { HoleContourDialog::install({}); }, "The hole's edge profile dialog is not installed"},
    {"AddToLibraryDialog", [] { AddToLibrarySupport::setDialogFactory({}); },
     "The add-to-library dialog is not installed"},
    {"ShrinkStretchTool", [] { ShrinkStretchManager::install(nullptr); }, "The shrink/stretch tool is not installed"},
};

class MissingAtStartUp : public InstalledHosts, public ::testing::WithParamInterface<MissingHost>
{
};

TEST_P(MissingAtStartUp, StopsTheProgramNamingTheHost)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GetParam().uninstall();
    EXPECT_DEATH(requireInstalledHosts(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Hosts, MissingAtStartUp, ::testing::ValuesIn(kMissingHosts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
