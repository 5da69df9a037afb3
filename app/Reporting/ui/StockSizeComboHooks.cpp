/*
 * Keeps one process-wide set of hooks in a function-local static, built empty on first use;
 * install replaces it whole.
 */
#include "Reporting/ui/StockSizeComboHooks.h"

namespace reporting {
namespace {

StockSizeComboHooks& storage()
{
    static StockSizeComboHooks hooks;
    return hooks;
}

} // namespace

void StockSizeComboHooks::install(StockSizeComboHooks hooks) { storage() = std::move(hooks); }

const StockSizeComboHooks& StockSizeComboHooks::current() { return storage(); }

} // namespace reporting
