/*
 * Keeps one replaceable runner in a function-local static, created on first use and empty until
 * install.
 */
#include "ui/holes/HoleContourDialog.h"

namespace HoleContourDialog {

namespace {
Runner& runner()
{
    static Runner installedRunner;
    return installedRunner;
}
} // namespace

void install(Runner made)
{
    runner() = std::move(made);
}

const Runner& installed()
{
    return runner();
}

} // namespace HoleContourDialog
