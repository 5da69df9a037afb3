#include "commands/Utility.h"

#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"
#include "commands/IController.h"
#include "commands/Rounding.h"
#include "commands/VerificationMessageBox.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/IModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <list>
#include <memory>

namespace {

using geometry::Vec3;

bool isAlignable(int type) { return type >= eAssemblyItem && type <= eBoardInHardwareInDrawer; }

// A board lines up by its drawn outline, every other item by its box.
void boxOf(IEntity& item, Vec3& position, Vec3& size)
{
    if (auto* board = dynamic_cast<CBoard*>(&item)) {
        board->getExtBBox(position, size, true);
        return;
    }
    position = item.getCoordinates();
    size = item.getDimensions();
}

struct Reference
{
    IEntity* parent = nullptr;
    Vec3 minimum;
    Vec3 centre;
    Vec3 maximum;
};

Reference referenceOf(IEntity& item, V4::AlignType type)
{
    Reference reference;
    reference.parent = item.getParent();
    Vec3 size;
    boxOf(item, reference.minimum, size);
    reference.maximum = reference.minimum + size;
    // The inside placements use only one face of the reference.
    switch (type) {
    case V4::eAlignLeftInside:
    case V4::eAlignFrontInside:
    case V4::eAlignBottomInside: reference.minimum = reference.maximum; break;
    case V4::eAlignTopInside:
    case V4::eAlignRightInside:
    case V4::eAlignBackInside: reference.maximum = reference.minimum; break;
    default: break;
    }
    reference.centre = (reference.minimum + reference.maximum) * 0.5;
    return reference;
}

template <class Command>
Command* aligned(Command* command, V4::AlignType type, const Reference& reference)
{
    alignItem(command->coordinates, command->dimensions, type, reference.minimum, reference.centre,
              reference.maximum);
    return command;
}

// The board's held coordinates move as far as its outline must.
ICommand* alignedBoard(CBoard& board, V4::AlignType type, const Reference& reference)
{
    Vec3 position;
    Vec3 size;
    board.getExtBBox(position, size, true);
    Vec3 moved = position;
    alignItem(moved, size, type, reference.minimum, reference.centre, reference.maximum);
    auto* command = new CUpdateBoardCommand(&board);
    command->coordinates = command->coordinates + (moved - position);
    return command;
}

ICommand* alignCommandFor(IEntity& item, const ItemIdentifier& identifier, V4::AlignType type,
                          const Reference& reference)
{
    switch (item.getType()) {
    case eAssemblyItem:
        return aligned(new CUpdateAssemblyCommand(dynamic_cast<CAssembly*>(&item), identifier.ids.front()), type,
                       reference);
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer:
        return aligned(new CUpdateHardwareCommand(dynamic_cast<CHardware*>(&item), item.getType()), type, reference);
    case eDoorInAssembly: return aligned(new CUpdateDoorCommand(dynamic_cast<CDoor*>(&item)), type, reference);
    case eDrawerInAssembly: return aligned(new CUpdateDrawerCommand(dynamic_cast<CDrawer*>(&item)), type, reference);
    default: {
        auto* board = dynamic_cast<CBoard*>(&item);
        return board ? alignedBoard(*board, type, reference) : nullptr;
    }
    }
}

} // namespace

void alignSelectedItems(V4::AlignType type)
{
    if (type == V4::eAlignNone)
        return;
    IModel* model = GET_CONTROLLER()->accessModel();
    auto nested = std::make_unique<CNestedCommands>();
    std::list<std::string> messages;
    std::vector<ItemIdentifier> processed;
    Reference reference;
    for (const ItemIdentifier& selected : model->getCurrentSelection()) {
        IEntity* item = model->getEntityFromId(selected);
        if (!item || !isAlignable(item->getType()))
            continue;
        const ItemIdentifier identifier(selected);
        if (processed.empty()) {
            reference = referenceOf(*item, type);
            processed.push_back(identifier);
            continue;
        }
        nested->pushCommand(alignCommandFor(*item, identifier, type, reference));
        processed.push_back(identifier);
        if (item->getParent() != reference.parent) {
            messages.push_back("Unable to align objects in different containers");
            break;
        }
    }
    if (!processed.empty())
        nested->pushCommand(CSelectItemsCommand::create(processed, false));
    if (!messages.empty()) {
        VerificationMessageBox::show(nullptr, messages);
        return;
    }
    if (nested->children().empty())
        return;
    if (!GET_CONTROLLER()->executeCommand(nested.release(), &messages))
        VerificationMessageBox::show(nullptr, messages);
}

void alignItem(Vec3& position, Vec3& size, V4::AlignType type, const Vec3& minimum, const Vec3& centre, Vec3 maximum)
{
    auto set = [&](int axis, double value) { BoardPlaneAxes::at(position, axis) = value; };
    auto lo = [&](int axis) { return BoardPlaneAxes::at(minimum, axis); };
    auto hi = [&](int axis) { return BoardPlaneAxes::at(maximum, axis); };
    auto extent = [&](int axis) { return BoardPlaneAxes::at(size, axis); };
    auto centred = [&](int axis) { return Rounding::UnitRound(BoardPlaneAxes::at(centre, axis) - extent(axis) / 2); };
    switch (type) {
    case V4::eAlignCenterX: set(eWidth, centred(eWidth)); break;
    case V4::eAlignCenterY: set(eHeight, centred(eHeight)); break;
    case V4::eAlignCenterZ: set(eDepth, centred(eDepth)); break;
    case V4::eAlignLeftInside: set(eWidth, hi(eWidth)); break;
    case V4::eAlignTopInside: set(eHeight, lo(eHeight) - extent(eHeight)); break;
    case V4::eAlignFrontInside: set(eDepth, hi(eDepth)); break;
    case V4::eAlignLeftOutside: set(eWidth, lo(eWidth)); break;
    case V4::eAlignTopOutside: set(eHeight, hi(eHeight) - extent(eHeight)); break;
    case V4::eAlignFrontOutside: set(eDepth, lo(eDepth)); break;
    case V4::eAlignRightInside: set(eWidth, lo(eWidth) - extent(eWidth)); break;
    case V4::eAlignBottomInside: set(eHeight, hi(eHeight)); break;
    case V4::eAlignBackInside: set(eDepth, lo(eDepth) - extent(eDepth)); break;
    case V4::eAlignRightOutside: set(eWidth, hi(eWidth) - extent(eWidth)); break;
    case V4::eAlignBottomOutside: set(eHeight, lo(eHeight)); break;
    case V4::eAlignBackOutside: set(eDepth, hi(eDepth) - extent(eDepth)); break;
    default: break;
    }
}

QString stoq(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

std::string qtos(const QString& text) { return text.toUtf8().toStdString(); }

QString unitAsString(eUnits units)
{
    return units == eUnits::eImperial ? QCoreApplication::translate("QObject", "Imperial")
                                      : QCoreApplication::translate("QObject", "Metric");
}

QColor OgreColor2QColor(Ogre::ColourValue colour) { return QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a); }

Ogre::ColourValue QColor2OgreColor(QColor colour)
{
    return Ogre::ColourValue(static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
                             static_cast<float>(colour.blueF()), static_cast<float>(colour.alphaF()));
}

void setColumnsWidth(QTableView* view, int minimumWidth, const ColumnResizeModes& modes)
{
    QAbstractItemModel* model = view ? view->model() : nullptr;
    QHeaderView* header = view ? view->horizontalHeader() : nullptr;
    if (!model || !header)
        return;
    const QFontMetrics metrics(view->font());
    int width = minimumWidth;
    for (int column = 0; column < model->columnCount(); ++column)
        width = std::max(width, metrics.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()));
    header->setMinimumSectionSize(width);
    for (const auto& [mode, columns] : modes) {
        if (columns.empty()) {
            for (int column = 0; column < model->columnCount(); ++column)
                header->setSectionResizeMode(column, mode);
        }
        for (int column : columns)
            header->setSectionResizeMode(column, mode);
    }
}

void setMinimumDropdownWidth(QComboBox* box)
{
    QAbstractItemView* view = box ? box->view() : nullptr;
    if (!view)
        return;
    const QFontMetrics metrics(view->font());
    int width = 0;
    for (int i = 0; i < box->count(); ++i)
        width = std::max(width, metrics.horizontalAdvance(box->itemText(i)));
    if (box->count() > box->maxVisibleItems()) {
        const QStyle* style = box->style() ? box->style() : QApplication::style();
        width += style->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    const QMargins margins = view->contentsMargins();
    width += margins.left() + margins.right() + view->autoScrollMargin() + box->iconSize().width();
    view->setMinimumWidth(std::max(view->minimumWidth(), width));
}
