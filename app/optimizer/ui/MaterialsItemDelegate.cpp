/*
 * Paints each cell in layers, namely the standard item, its outline, the fix marker and the
 * placeholder text, with the last three driven by model roles read at paint time. One helper works
 * out the outline's width for both painting and the size hint, so the room reserved matches the
 * room drawn. Editing goes through a factory lambda handed to the base class, which decides by
 * column whether a cell gets an entry field.
 */
#include "optimizer/ui/MaterialsItemDelegate.h"

#include "optimizer/ui/OptimizationColumns.h"
#include "Utils/EditLimits.h"
#include "optimizer/ui/OptimizerUiResources.h"

#include "Model/IMaterial.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

using namespace OptimizationColumns;

namespace {

const QColor kPlaceholderColor(175, 175, 175);

// No offcut is longer than a sheet can be.
constexpr double kLargestOffcut = IMaterial::kLargestSheetLength;

// Width of an outline as painted: never below one pixel.
int outlineInset(const QModelIndex& index)
{
    const QVariant pen = index.data(kOutlineRole);
    if (!pen.canConvert<QPen>())
        return 0;
    // A pen width of 0 still paints one pixel in Qt, so it counts as 1; a result of 0 is left to
    // mean that the cell has no outline.
    return std::max(pen.value<QPen>().width(), 1);
}

const QPixmap& questionIcon()
{
    // Loaded on the first call, since a QPixmap needs the application object, and after the
    // resource call above the load, so that the path can resolve. The result is kept, so a null
    // pixmap stays null for later calls.
    static const QPixmap icon = [] {
        initOptimizerUiResources();
        return QPixmap(QString::fromLatin1(MaterialsItemDelegate::kQuestionIconPath));
    }();
    return icon;
}

} // namespace

// The lambda captures this before the two section members are set, so it may run only after
// construction has finished.
MaterialsItemDelegate::MaterialsItemDelegate(int firstEditableSection, int placeholderSection, QObject* parent)
    : EntryCellDelegate([this](QWidget* editorParent, const QModelIndex& index) { return offcutField(editorParent, index); },
                        parent),
      m_firstEditableSection(firstEditableSection),
      m_placeholderSection(placeholderSection)
{
}

void MaterialsItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const int inset = outlineInset(index);
    if (inset > 0) {
        QStyleOptionViewItem inner(option);
        inner.rect = option.rect.adjusted(inset, inset, -inset, -inset);
        QStyledItemDelegate::paint(painter, inner, index);
        painter->save();
        painter->setClipRect(option.rect);
        QPen pen = index.data(kOutlineRole).value<QPen>();
        // The pen is centred on the cell's edge and the clip cuts off its outer half. An outline
        // of 3 is drawn 6 wide, leaving 3 pixels inside, just the margin the item was moved in by.
        pen.setWidth(2 * inset);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect);
        painter->restore();
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    if (index.data(kFixMarkerRole).toInt() > kNoFix && !questionIcon().isNull()) {
        const QPixmap& icon = questionIcon();
        const int top = option.rect.top() + (option.rect.height() - icon.height()) / 2;
        painter->drawPixmap(option.rect.left() + kMarkerInset, top, icon);
    }
    paintPlaceholder(painter, option, index);
}

void MaterialsItemDelegate::paintPlaceholder(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const QString placeholder = index.data(kPlaceholderRole).toString();
    // The placeholder stands in for a missing value, so a cell with display text of its own
    // doesn't show it.
    if (placeholder.isEmpty() || !index.data(Qt::DisplayRole).toString().isEmpty())
        return;
    painter->save();
    QFont font = painter->font();
    font.setItalic(true);
    painter->setFont(font);
    painter->setPen(kPlaceholderColor);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, placeholder);
    painter->restore();
}

QSize MaterialsItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int inset = outlineInset(index);
    return inset > 0 ? size + QSize(2 * inset, 2 * inset) : size;
}

FractionSpinBox* MaterialsItemDelegate::offcutField(QWidget* parent, const QModelIndex& index) const
{
    // The range is half open: with 4 and 7 as the two sections, columns 4, 5 and 6 get a field and
    // column 7 gets null.
    if (index.column() < m_firstEditableSection || index.column() >= m_placeholderSection)
        return nullptr;
    auto* editor = new CalculatorSpinBox(parent);
    editor->setRange(EditLimits::kLength.lowest, kLargestOffcut);
    // The units are read when the editor is made, so a later setImperial() affects the next
    // editor, not one already open.
    editor->setImperial(m_imperial);
    return editor;
}
