#pragma once

// Window titles, and places in the program's dialogs and main window as they are laid out on
// this platform's style and fonts: shared by the tests that drive the real program.

#include <QString>

namespace program_test
{
struct Place
{
    int x;
    int y;
};

// Window titles.
const QString kProgramBox = QStringLiteral("^Plankvane 3D$");
const QString kNewProjectDialog = QStringLiteral("^Add New Project$");
const QString kCustomerDialog = QStringLiteral("^Customer Information$");
const QString kAssemblyDialog = QStringLiteral("^Enter Assembly Information$");
const QString kBoardDialog = QStringLiteral("^Enter board information$");

// The new-project and customer dialogs.
constexpr Place kNewCustomerButton{277, 257};
constexpr Place kProjectName{174, 98};
constexpr Place kProjectHeight{69, 172};
constexpr Place kProjectWidth{174, 172};
constexpr Place kProjectDepth{279, 172};
constexpr Place kCreateProject{275, 557};
constexpr Place kCustomerName{202, 98};
constexpr Place kCreateCustomer{331, 543};
constexpr Place kInsertAssembly{334, 440};
// In the main window made 1600 x 1000 (a window manager would maximise it).
constexpr Place kInsertMenu{146, 16};
constexpr Place kInsertNew{170, 40};
constexpr Place kInsertNewSubmenu{240, 40};
constexpr Place kInsertNewBoard{295, 65};
constexpr Place kFirstNavigatorChild{1347, 83};
// The new-board dialog.
constexpr Place kBoardName{194, 98};
constexpr Place kBoardWidth{472, 297};
constexpr Place kBoardHeight{644, 297};
constexpr Place kBoardDepth{816, 297};
constexpr Place kBoardFromLeft{472, 545};
constexpr Place kBoardFromBottom{644, 545};
constexpr Place kAddBoard{825, 583};

} // namespace program_test
