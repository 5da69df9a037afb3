/*
 * Puts a picker window in place of the combo box's own drop-down. showPopup opens the picker under
 * the box; a click in it arrives at onMatSizeSelected, which stores the size, closes the picker
 * and only then emits matSizeSelected. The size id lives beside the combo box entries, which hold
 * nothing but the text.
 */
#include "ui/materials/MaterialSizeComboBox.h"

#include "ui/materials/MaterialSizePickerWidget.h"

#include "Shell/Config.h"

#include <QSignalBlocker>

struct MaterialSizeComboBox::Private
{
    MaterialSizePickerWidget* picker = nullptr;
    int currentSizeId = -1;
};

MaterialSizeComboBox::MaterialSizeComboBox(QWidget* parent)
    : QComboBox(parent)
    , d(std::make_unique<Private>())
{
    setEditable(false);
    // A popup window owned by the combo box's parent (the combo box itself without one).
    d->picker = new MaterialSizePickerWidget(parent ? parent : this);
    d->picker->setWindowFlags(Qt::Popup);
    connect(d->picker, &MaterialSizePickerWidget::matSizeSelected, this, &MaterialSizeComboBox::onMatSizeSelected);
}

MaterialSizeComboBox::~MaterialSizeComboBox() = default;

MaterialSizePickerWidget* MaterialSizeComboBox::picker() const
{
    return d->picker;
}

void MaterialSizeComboBox::showPopup()
{
    d->picker->show();
    d->picker->move(mapToGlobal(QPoint(0, 0)) + QPoint(0, frameGeometry().height()));
}

void MaterialSizeComboBox::hidePopup()
{
    QComboBox::hidePopup();
    d->picker->hide();
}

void MaterialSizeComboBox::loadSimilarSizes(int sizeId)
{
    d->currentSizeId = sizeId;
    d->picker->loadSimilarSizes(sizeId);
}

void MaterialSizeComboBox::setCurrentSize(const QString& text, int sizeId)
{
    // Stored before any signal goes out, so a slot on currentIndexChanged that calls
    // getCurrentSize already gets the new id.
    d->currentSizeId = sizeId;
    {
        const QSignalBlocker blocker(this);
        clear();
        addItem(text);
        // addItem on an empty box selects index 0 by itself. Going back to -1 under the blocker
        // makes the call below a real change.
        setCurrentIndex(-1);
    }
    setCurrentIndex(0);
}

int MaterialSizeComboBox::getCurrentSize(HeightWidth& size) const
{
    const std::map<int, HeightWidth> sizes = Config::instance()->SizesTable();
    const auto found = sizes.find(d->currentSizeId);
    // For an id the sizes do not hold, such as the initial -1, the caller's record stays as it
    // was.
    if (found != sizes.end())
        size = found->second;
    return d->currentSizeId;
}

void MaterialSizeComboBox::onMatSizeSelected(const QString& supplier, int sizeId)
{
    setCurrentSize(supplier, sizeId);
    hidePopup();
    emit matSizeSelected(supplier, sizeId);
}
