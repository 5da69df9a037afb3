// The spreadsheet page's rows: inserted, filled from their items and removed.

#include "Spreadsheets/SpreadsheetForm.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/CoordinatesConversionUtils.h"
#include "Shell/ApplicationSettings.h"
#include "Utils/ClampAngleConverter.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHGrainDir.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SHNotes.h"
#include "Widgets/Spreadsheet/SHOrientation.h"
#include "Widgets/Spreadsheet/SpreadsheetRoles.h"
#include "commands/IController.h"

#include <QCoreApplication>

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString grainText(int direction)
{
    switch (direction) {
    case 0: return QCoreApplication::translate("SpreadsheetForm", "Top to Bottom");
    case 1: return QCoreApplication::translate("SpreadsheetForm", "Left to Right");
    case 2: return QCoreApplication::translate("SpreadsheetForm", "Back to Front");
    default: return QString();
    }
}

QString thicknessText(int direction)
{
    switch (direction) {
    case 0: return QCoreApplication::translate("SpreadsheetForm", "Height");
    case 1: return QCoreApplication::translate("SpreadsheetForm", "Width");
    case 2: return QCoreApplication::translate("SpreadsheetForm", "Depth");
    default: return QString();
    }
}

bool showsMaterialInName()
{
    const ApplicationSettings* settings = ApplicationSettings::instance();
    return settings && settings->spreadsheetShowMaterialInfoInBoardName();
}

bool projectRelativeOrientation()
{
    const ApplicationSettings* settings = ApplicationSettings::instance();
    return !settings || settings->projectRelativeOrientation();
}

CModel* controllerModel()
{
    return static_cast<CModel*>(GET_CONTROLLER()->accessModel());
}

ItemIdentifier identifierOf(const IEntityIdentity& entity)
{
    ItemIdentifier identifier;
    entity.getIdentifier(&identifier);
    return identifier;
}

// Runs the visitor on each element of a kind collection, in collection order.
template <class Container, class ByNumber, class Visit>
void forEachElement(Container& container, ByNumber byNumber, Visit visit)
{
    int id = -1;
    for (int n = 0; auto* element = (container.*byNumber)(n, id); ++n)
        visit(element);
}

} // namespace

std::optional<std::pair<geometry::Vec3, geometry::Vec3>> SpreadsheetForm::shownBox(const IEntity* entity)
{
    if (!projectRelativeOrientation()) {
        const CCL::BoundingBox box = CCL::getBoundingBox(entity);
        return std::make_pair(box.position, box.size);
    }
    const std::optional<CCL::BoundingBox> box = CCL::findViewSpaceBoundingBox(entity, CCL::ClampAngleConverter());
    if (!box)
        return std::nullopt;
    return std::make_pair(box->position, box->size);
}

void SpreadsheetForm::insertItem(const ItemIdentifier& identifier)
{
    if (spreadsheetType() == eObjectSpreadsheet && m_model->getItem(identifier))
        return;
    m_model->insertItem(identifier);
}

void SpreadsheetForm::insertProject(CProject* project)
{
    insertItem(identifierOf(*project));
    updateProject(project);
    forEachElement(*project, &CProject::getAssemblyByNumber, [this](CAssembly* assembly) {
        const ItemIdentifier identifier = identifierOf(*assembly);
        insertAssembly(identifier, assembly);
        updateAssembly(identifier, assembly);
    });
}

void SpreadsheetForm::insertAssembly(const ItemIdentifier& identifier, CAssembly* assembly)
{
    insertItem(identifier);
    // A table shows the assembly alone; the tree shows what is inside it too.
    if (spreadsheetType() != eGeneralSpreadsheet)
        return;
    forEachElement(*assembly, &CAssembly::getBoardByNumber, [this](CBoard* board) {
        insertItem(identifierOf(*board));
        updateBoard(identifierOf(*board), board);
    });
    forEachElement(*assembly, &CAssembly::getHardwareByNumber, [this](CHardware* hardware) {
        insertHardware(identifierOf(*hardware), hardware);
        updateHardware(identifierOf(*hardware), hardware);
    });
    forEachElement(*assembly, &CAssembly::getDoorByNumber, [this](CDoor* door) {
        insertDoor(identifierOf(*door), door);
        updateDoor(identifierOf(*door), door);
    });
    forEachElement(*assembly, &CAssembly::getDrawerByNumber, [this](CDrawer* drawer) {
        insertDrawer(identifierOf(*drawer), drawer);
        updateDrawer(identifierOf(*drawer), drawer);
    });
}

void SpreadsheetForm::insertDoor(const ItemIdentifier& identifier, CDoor* door)
{
    insertItem(identifier);
    if (spreadsheetType() != eGeneralSpreadsheet)
        return;
    forEachElement(*door, &CDoor::getBoardByNumber, [this](CBoard* board) {
        insertItem(identifierOf(*board));
        updateBoard(identifierOf(*board), board);
    });
    forEachElement(*door, &CDoor::getHardwareByNumber, [this](CHardware* hardware) {
        insertHardware(identifierOf(*hardware), hardware);
        updateHardware(identifierOf(*hardware), hardware);
    });
}

void SpreadsheetForm::insertDrawer(const ItemIdentifier& identifier, CDrawer* drawer)
{
    insertItem(identifier);
    if (spreadsheetType() != eGeneralSpreadsheet)
        return;
    forEachElement(*drawer, &CDrawer::getBoardByNumber, [this](CBoard* board) {
        insertItem(identifierOf(*board));
        updateBoard(identifierOf(*board), board);
    });
    forEachElement(*drawer, &CDrawer::getHardwareByNumber, [this](CHardware* hardware) {
        insertHardware(identifierOf(*hardware), hardware);
        updateHardware(identifierOf(*hardware), hardware);
    });
}

void SpreadsheetForm::insertHardware(const ItemIdentifier& identifier, CHardware* hardware)
{
    insertItem(identifier);
    if (spreadsheetType() != eGeneralSpreadsheet)
        return;
    forEachElement(*hardware, &CHardware::getBoardByNumber, [this](CBoard* board) {
        insertItem(identifierOf(*board));
        updateBoard(identifierOf(*board), board);
    });
}

void SpreadsheetForm::removeItem(const ItemIdentifier& identifier)
{
    SHItem* row = m_model->getItem(identifier);
    if (!row)
        return;
    QStandardItem* parent = row->QStandardItem::parent();
    if (!parent || identifier.type == eProjectItem)
        parent = m_model->invisibleRootItem();
    setCurrentItem(nullptr);
    parent->removeRow(row->row());
}

void SpreadsheetForm::updateItem(SHItem* row, const RowValues& values)
{
    m_view->setConnectionWithModelActive(false);
    if (m_projectRelative)
        updateBranch(row);
    row->setNameExtension(values.nameExtension);
    row->setName(values.name);
    row->setHidden(values.hidden);
    row->setShowOrigin(values.originShown);
    if (values.color == QColor(Qt::black))
        row->toggleColor(false);
    else
        row->setColor(values.color);
    row->notesCell()->setText(values.notes);
    row->grainDirectionCell()->setText(values.grain);
    row->orientationCell()->setText(values.thickness);
    const geometry::Vec3& size = values.size;
    const geometry::Vec3& position = values.position;
    const bool imperial = values.imperial;
    row->setValue(SHCell::eHeightCell, size.x, imperial);
    row->setValue(SHCell::eWidthCell, size.y, imperial);
    row->setValue(SHCell::eDepthCell, size.z, imperial);
    row->setValue(SHCell::eBottomCell, position.x, imperial);
    row->setValue(SHCell::eLeftCell, position.y, imperial);
    row->setValue(SHCell::eFrontCell, position.z, imperial);
    row->setValue(SHCell::eTopCell, position.x + size.x, imperial);
    row->setValue(SHCell::eRightCell, position.y + size.y, imperial);
    row->setValue(SHCell::eBackCell, position.z + size.z, imperial);
    // The model's values hold on every axis: the marks of this row go.
    for (SHCell* cell : row->cells())
        if (!cell->isValid())
            m_model->setHeaderData(cell->type() - 99, Qt::Horizontal, false, kHeaderHighlightRole);
    row->validated(true);
    m_view->setConnectionWithModelActive(true);
    m_view->filterSingleItem(row, false);
}

void SpreadsheetForm::updateProject(CProject* project)
{
    SHItem* row = project ? m_model->getItem(identifierOf(*project)) : nullptr;
    if (!row)
        return;
    RowValues values;
    values.name = text(project->getName());
    values.notes = text(project->getProjectNotes());
    values.size = project->getProjectDimension();
    values.imperial = project->getUnits() == eUnits::eImperial;
    updateItem(row, values);
    updateChildren(identifierOf(*project));
}

SpreadsheetForm::RowValues SpreadsheetForm::placed(const Box& box, const std::string& name, const std::string& notes,
                                                   bool imperial)
{
    RowValues values;
    values.name = text(name);
    values.notes = text(notes);
    values.position = box.first;
    values.size = box.second;
    values.imperial = imperial;
    return values;
}

void SpreadsheetForm::updateAssembly(const ItemIdentifier& identifier, CAssembly* assembly)
{
    SHItem* row = assembly ? m_model->getItem(identifier) : nullptr;
    const std::optional<Box> box = row ? shownBox(assembly) : std::nullopt;
    if (!box)
        return;
    RowValues values = placed(*box, assembly->getName(), assembly->getAssemblyNotes(), assembly->isFractional());
    values.hidden = assembly->isHidden();
    values.originShown = assembly->isOriginShown();
    updateItem(row, values);
    updateChildren(identifier);
}

void SpreadsheetForm::updateBoard(const ItemIdentifier& identifier, CBoard* board)
{
    if (!board)
        board = dynamic_cast<CBoard*>(controllerModel()->getEntityFromId(identifier));
    SHItem* row = board ? m_model->getItem(identifier) : nullptr;
    const std::optional<Box> box = row ? shownBox(board) : std::nullopt;
    if (!box)
        return;
    RowValues values = placed(*box, board->getName(), board->getBoardNotes(), board->isFractional());
    if (showsMaterialInName())
        values.nameExtension = text(board->getNameExtensionString());
    values.hidden = board->isHidden();
    values.color = board->getColor();
    values.grain = grainText(board->getBoardGrainDirection());
    values.thickness = thicknessText(board->getBoardThicknessDirection());
    updateItem(row, values);
}

void SpreadsheetForm::updateHardware(const ItemIdentifier& identifier, CHardware* hardware)
{
    SHItem* row = hardware ? m_model->getItem(identifier) : nullptr;
    const std::optional<Box> box = row ? shownBox(hardware) : std::nullopt;
    if (!box)
        return;
    RowValues values = placed(*box, hardware->getName(), hardware->getHardwareNotes(), hardware->isFractional());
    values.originShown = hardware->isOriginShown();
    updateItem(row, values);
    updateChildren(identifier);
}

void SpreadsheetForm::updateDoor(const ItemIdentifier& identifier, CDoor* door)
{
    SHItem* row = door ? m_model->getItem(identifier) : nullptr;
    const std::optional<Box> box = row ? shownBox(door) : std::nullopt;
    if (!box)
        return;
    RowValues values = placed(*box, door->getName(), door->getDoorNotes(), door->isFractional());
    values.hidden = door->isHidden();
    values.originShown = door->isOriginShown();
    updateItem(row, values);
    updateChildren(identifier);
}

void SpreadsheetForm::updateDrawer(const ItemIdentifier& identifier, CDrawer* drawer)
{
    SHItem* row = drawer ? m_model->getItem(identifier) : nullptr;
    const std::optional<Box> box = row ? shownBox(drawer) : std::nullopt;
    if (!box)
        return;
    RowValues values = placed(*box, drawer->getName(), drawer->getDrawerNotes(), drawer->isFractional());
    values.hidden = drawer->isHidden();
    values.originShown = drawer->isOriginShown();
    updateItem(row, values);
    updateChildren(identifier);
}

void SpreadsheetForm::refreshRow(const ItemIdentifier& identifier)
{
    CModel* model = controllerModel();
    if (identifier.type == eProjectItem) {
        updateProject(model->getCurrentProject());
        return;
    }
    IEntity* entity = model->getEntityFromId(identifier);
    if (auto* assembly = dynamic_cast<CAssembly*>(entity))
        updateAssembly(identifier, assembly);
    else if (auto* board = dynamic_cast<CBoard*>(entity))
        updateBoard(identifier, board);
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
        updateHardware(identifier, hardware);
    else if (auto* door = dynamic_cast<CDoor*>(entity))
        updateDoor(identifier, door);
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        updateDrawer(identifier, drawer);
}

void SpreadsheetForm::updateChildren(const ItemIdentifier& identifier)
{
    // Rows below an item exist in the tree only.
    if (spreadsheetType() != eGeneralSpreadsheet)
        return;
    if (identifier.type == eInvalidItem || (identifier.ids.empty() && identifier.type != eProjectItem))
        return;
    CModel* model = controllerModel();
    IEntity* entity = identifier.type == eProjectItem ? model->getCurrentProject() : model->getEntityFromId(identifier);
    const auto refresh = [this](auto* child) { refreshRow(identifierOf(*child)); };
    if (auto* project = dynamic_cast<CProject*>(entity)) {
        forEachElement(*project, &CProject::getAssemblyByNumber, refresh);
    } else if (auto* assembly = dynamic_cast<CAssembly*>(entity)) {
        forEachElement(*assembly, &CAssembly::getBoardByNumber, refresh);
        forEachElement(*assembly, &CAssembly::getHardwareByNumber, refresh);
        forEachElement(*assembly, &CAssembly::getDoorByNumber, refresh);
        forEachElement(*assembly, &CAssembly::getDrawerByNumber, refresh);
    } else if (auto* door = dynamic_cast<CDoor*>(entity)) {
        forEachElement(*door, &CDoor::getBoardByNumber, refresh);
        forEachElement(*door, &CDoor::getHardwareByNumber, refresh);
    } else if (auto* drawer = dynamic_cast<CDrawer*>(entity)) {
        forEachElement(*drawer, &CDrawer::getBoardByNumber, refresh);
        forEachElement(*drawer, &CDrawer::getHardwareByNumber, refresh);
    } else if (auto* hardware = dynamic_cast<CHardware*>(entity)) {
        forEachElement(*hardware, &CHardware::getBoardByNumber, refresh);
    }
}

void SpreadsheetForm::updateBranch(SHItem* row)
{
    if (!row)
        return;
    double height = 0;
    double width = 0;
    double depth = 0;
    IEntity* entity = controllerModel()->getEntityFromId(row->identifier());
    if (auto* board = dynamic_cast<CBoard*>(entity))
        board->getParentAbsoluteCoords(height, width, depth);
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
        hardware->getParentAbsoluteCoords(height, width, depth);
    else if (auto* door = dynamic_cast<CDoor*>(entity))
        door->getParentAbsoluteCoords(height, width, depth);
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        drawer->getParentAbsoluteCoords(height, width, depth);
    row->setParentOffsets(width, height, depth);
    row->setProjectRelativeCoords(m_projectRelative);
    for (int child = 0; child < row->rowCount(); ++child)
        updateBranch(dynamic_cast<SHItem*>(row->child(child, 0)));
}

void SpreadsheetForm::onAbsoluteCoordSysChanged(bool inProjectRelative)
{
    m_projectRelative = inProjectRelative;
    for (int row = 0; row < m_model->rowCount(); ++row)
        updateBranch(dynamic_cast<SHItem*>(m_model->item(row, 0)));
    m_view->updateViewPort();
}

void SpreadsheetForm::widenColumnsFor(const ItemIdentifier& identifier)
{
    SHItem* row = m_model->getItem(identifier);
    if (!row)
        return;
    m_view->widenColumnsFor(row->index());
}
