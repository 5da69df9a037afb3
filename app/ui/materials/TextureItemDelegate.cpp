/*
 * Draws each entry by looking up its material id from the row number, so the model's rows must
 * keep the order QComboBoxUtility uses.
 */
#include "ui/materials/TextureItemDelegate.h"

#include "Materials/QComboBoxUtility.h"
#include "ui/materials/TextureComboBox.h"

#include <QPainter>

void TextureItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int materialId = QComboBoxUtility::getIdByIndex(index.row());
    if (materialId == 0 || materialId == -1) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    drawBackground(painter, option, index);
    // Read at every paint, so a changed shared size shows at the next repaint.
    const QSize size(TextureComboBox::textureIconsWidth(), TextureComboBox::textureIconsHeight());
    const QPixmap icon = QComboBoxUtility::getTextureById(materialId).pixmap(size, QIcon::Normal, QIcon::Off);
    painter->drawPixmap(option.rect.topLeft(), icon);
}
