#pragma once

#include <functional>

class QComboBox;
class QString;
class QWidget;
struct HeightWidth;

namespace reporting {

// What the purchase list's supplier cell needs of the stock-size combo, which belongs to the
// materials forms: the program installs these once; without them the cell is edited as text.
// The combo emits matSizeSelected(const QString&, int) when a size is picked.
struct StockSizeComboHooks
{
    std::function<QComboBox*(QWidget* parent)> create;
    std::function<void(QComboBox* combo, int sizeId)> loadSimilarSizes;
    std::function<void(QComboBox* combo, const QString& text, int sizeId)> setCurrentSize;
    // The current size id; the record is filled when the size table holds it.
    std::function<int(const QComboBox* combo, HeightWidth& size)> getCurrentSize;

    bool installed() const { return create && loadSimilarSizes && setCurrentSize && getCurrentSize; }

    // Empty hooks restore text editing.
    static void install(StockSizeComboHooks hooks);
    static const StockSizeComboHooks& current();
};

} // namespace reporting
