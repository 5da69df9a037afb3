#include "Widgets/Spreadsheet/SHItem.h"

#include "Widgets/Spreadsheet/SHGrainDir.h"
#include "Widgets/Spreadsheet/SHHidden.h"
#include "Widgets/Spreadsheet/SHNotes.h"
#include "Widgets/Spreadsheet/SHOrientation.h"
#include "Widgets/Spreadsheet/SHShowColor.h"
#include "Widgets/Spreadsheet/SHShowOrigin.h"
#include "Widgets/Spreadsheet/SpreadsheetRoles.h"
#include "Utils/ValidationUtils.h"
#include "commands/CController.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>
#include <initializer_list>

int gUnsortedIndex = 0;

namespace {

bool isOneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Assemblies, doors, drawers and every kind of board.
bool hasHiddenAndColorBoxes(int type)
{
    return isOneOf(type, {eAssemblyItem, eBoardInAssembly, eDoorInAssembly, eDrawerInAssembly, eBoardInDoor,
                          eBoardInDrawer, eBoardInHardware, eBoardInHardwareInDoor, eBoardInHardwareInDrawer});
}

// Assemblies, all hardware, doors, drawers and boards in drawers.
bool hasOriginBox(int type)
{
    return isOneOf(type, {eAssemblyItem, eHardwareInAssembly, eDoorInAssembly, eDrawerInAssembly, eBoardInDrawer,
                          eHardwareInDoor, eHardwareInDrawer});
}

bool isOn(const QStandardItem* box)
{
    return box->isEnabled() && box->isCheckable() && box->checkState() == Qt::Checked;
}

void setOn(QStandardItem* box, bool on)
{
    if (box->isEnabled() && box->isCheckable())
        box->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

QColor storedColor(const QStandardItem& item)
{
    const QVariant background = item.QStandardItem::data(Qt::BackgroundRole);
    return background.canConvert<QBrush>() ? background.value<QBrush>().color() : background.value<QColor>();
}

bool isHighlighted(const QStandardItem& item)
{
    return item.QStandardItem::data(Qt::BackgroundRole).isValid() && storedColor(item) == QColor(Qt::yellow);
}

} // namespace

SHItem::SHItem(QStandardItem* parent, eElementChangeSource itemType, eHierarchyLevelType level, int modelId)
    : ISHItem(nullptr, level), m_itemType(itemType)
{
    setModelId(modelId);
    parent->setColumnCount(kColumnCount);
    setData(gUnsortedIndex++, kUnsortedIndexRole);
    const QList<QStandardItem*> row = buildCells(level, modelId);
    setUpCheckBoxes();
    parent->insertRow(parent->rowCount(), row);
    showFirstTexts();
}

QList<QStandardItem*> SHItem::buildCells(eHierarchyLevelType level, int modelId)
{
    QList<QStandardItem*> row{this};
    for (int type = SHCell::eLeftCell; type <= SHCell::eBackCell; ++type) {
        auto* cell = new SHCell(this, static_cast<SHCell::eCellType>(type), level);
        row.append(cell);
        m_cells.push_back(cell);
    }
    m_hidden = new SHHidden(this, level);
    m_color = new SHShowColor(this, level);
    m_origin = new SHShowOrigin(this, level);
    m_grainDirection = new SHGrainDir(this, level);
    m_orientation = new SHOrientation(this, level);
    m_notes = new SHNotes(this, level);
    m_grainDirection->setText("GrainDir1");
    m_orientation->setText(QCoreApplication::translate("SHItem", "Orientation"));
    m_notes->setText("Notes");
    for (ISHItem* cell : std::initializer_list<ISHItem*>{m_hidden, m_color, m_origin, m_grainDirection,
                                                         m_orientation, m_notes}) {
        cell->setModelId(modelId);
        row.append(cell);
    }
    return row;
}

void SHItem::setUpCheckBoxes()
{
    const bool hiddenAndColor = hasHiddenAndColorBoxes(m_itemType);
    m_hidden->setCheckable(hiddenAndColor);
    m_hidden->setEnabled(hiddenAndColor);
    m_color->setCheckable(hiddenAndColor);
    m_color->setEnabled(false);
    const bool origin = hasOriginBox(m_itemType);
    m_origin->setCheckable(origin);
    m_origin->setEnabled(origin);
}

// The model does not announce the first texts of a new row.
void SHItem::showFirstTexts()
{
    QStandardItemModel* owner = model();
    const QSignalBlocker blocker(owner);
    for (SHCell* cell : m_cells) {
        cell->setModelId(modelId());
        cell->setImperial(false);
        cell->update();
    }
}

int SHItem::type() const { return m_itemType; }

int SHItem::shType() const { return 1; }

bool SHItem::operator<(const QStandardItem& other) const
{
    switch (model() ? model()->sortRole() : Qt::DisplayRole) {
    case Qt::EditRole: return text() < other.text();
    case kUnsortedIndexRole: return data(kUnsortedIndexRole).toInt() < other.data(kUnsortedIndexRole).toInt();
    case Qt::BackgroundRole: return isHighlighted(*this) && !isHighlighted(other);
    default: return false;
    }
}

void SHItem::setProjectRelativeCoords(bool relative)
{
    QStandardItemModel* owner = model();
    const QSignalBlocker blocker(owner);
    ISHItem::setProjectRelativeCoords(relative);
    const double offsets[SHCell::kCellCount] = {m_leftRightOffset, 0, m_leftRightOffset, m_bottomTopOffset, 0,
                                                 m_bottomTopOffset, m_frontBackOffset, 0, m_frontBackOffset};
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i) {
        m_cells[i]->setOffset(offsets[i]);
        m_cells[i]->setProjectRelativeCoords(relative);
        m_cells[i]->update();
    }
}

std::string SHItem::getName() const { return text().toStdString(); }

void SHItem::setName(const QString& name)
{
    if (ValidationUtils::isBlankName(name)) {
        CController::getController()->prompt().inform(
            QCoreApplication::translate("SHItem", "Name Error"),
            QCoreApplication::translate("SHItem",
                                        "Name can not be blank or consist only from spaces. Please provide a "
                                        "correct name."));
        return;
    }
    setText(name);
}

void SHItem::setHidden(bool hidden) { setOn(m_hidden, hidden); }

void SHItem::setShowOrigin(bool shown) { setOn(m_origin, shown); }

void SHItem::toggleColor(bool colored) { setOn(m_color, colored); }

bool SHItem::isHidden() const { return isOn(m_hidden); }

bool SHItem::isOriginShown() const { return isOn(m_origin); }

void SHItem::setColor(const QColor& color) { m_color->setColor(color); }

SHCell* SHItem::cell(SHCell::eCellType cell) const
{
    const int index = cell - SHCell::eLeftCell;
    return m_cells.size() == SHCell::kCellCount && index >= 0 && index < SHCell::kCellCount ? m_cells[index]
                                                                                            : nullptr;
}

double SHItem::getValue(SHCell::eCellType type) const
{
    const SHCell* found = cell(type);
    return found ? found->value() : 0;
}

void SHItem::setValue(SHCell::eCellType type, double value, bool imperial)
{
    SHCell* found = cell(type);
    if (!found || (found->value() == value && found->isImperial() == imperial))
        return;
    found->setStoredValue(value);
    found->setImperial(imperial);
    found->update();
}

void SHItem::validated(bool valid)
{
    for (SHCell* cell : m_cells)
        cell->setValid(valid);
}

void SHItem::setParentOffsets(double leftRight, double bottomTop, double frontBack)
{
    m_leftRightOffset = leftRight;
    m_bottomTopOffset = bottomTop;
    m_frontBackOffset = frontBack;
}
