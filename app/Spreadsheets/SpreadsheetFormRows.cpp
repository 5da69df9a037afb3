// The spreadsheet page's rows: inserted, filled from their items and removed.

#include "Spreadsheets/SpreadsheetForm.h"

#include "Spreadsheets/KindElements.h"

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

// The directions 0, 1 and 2 follow the vertical, horizontal and depth order of the box vectors.
// Any other value leaves the cell empty. The translation context is spelled out because a free
// function has no tr() of the form.
QString grainText(int direction)
{
    switch (direction) {
    case 0: return QCoreApplication::translate("SpreadsheetForm", "Top to Bottom");
    case 1: return QCoreApplication::translate("SpreadsheetForm", "Left to Right");
    case 2: return QCoreApplication::translate("SpreadsheetForm", "Back to Front");
    default: return QString();
    }
}

// Numbered like the grain directions, but each number names the size along which the thickness
// runs: 1 gives "Width".
QString thicknessText(int direction)
{
    switch (direction) {
    case 0: return QCoreApplication::translate("SpreadsheetForm", "Height");
    case 1: return QCoreApplication::translate("SpreadsheetForm", "Width");
    case 2: return QCoreApplication::translate("SpreadsheetForm", "Depth");
    default: return QString();
    }
}

// Without settings the material is left out of the name.
bool showsMaterialInName()
{
    const ApplicationSettings* settings = ApplicationSettings::instance();
    return settings && settings->spreadsheetShowMaterialInfoInBoardName();
}

// Without settings the answer is yes. rowBox treats missing settings the same way; if the two
// differed, an edited box would be converted in one direction only.
bool projectRelativeOrientation()
{
    const ApplicationSettings* settings = ApplicationSettings::instance();
    return !settings || settings->projectRelativeOrientation();
}

CModel* controllerModel()
{
    return static_cast<CModel*>(GET_CONTROLLER()->accessModel());
}

} // namespace

// Gives the position and size that a row displays, either the entity's own box or its box in view
// space. Only the second conversion can come back empty, and the row is then not filled.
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

SHItem* SpreadsheetForm::insertItem(const ItemIdentifier& identifier)
{
    // A table may be asked for an object it already shows and then returns that row, so no
    // duplicate appears. The tree does not search first and inserts straight away.
    if (spreadsheetType() == eObjectSpreadsheet)
        if (SHItem* shown = m_model->getItem(identifier))
            return shown;
    return m_model->insertItem(identifier);
}

// Each insert fills the rows it makes once, from the row it holds: a row found again by its
// identifier costs a walk of its siblings.
void SpreadsheetForm::insertProject(CProject* project)
{
    insertItem(identifierOf(*project));
    // updateProject finds the row by identifier, so the row has to be inserted first. It also
    // refreshes the children, and running it before the assemblies are inserted means that in a
    // new tree it finds no rows of theirs to fill, leaving each to its own insert.
    updateProject(project);
    forEachElement<CAssembly>(project->assemblies(),
                              [this](CAssembly* assembly) { insertAssembly(identifierOf(*assembly), assembly); });
}

void SpreadsheetForm::insertAssembly(const ItemIdentifier& identifier, CAssembly* assembly)
{
    SHItem* row = insertItem(identifier);
    // A table shows the assembly alone; the tree shows what is inside it too.
    if (spreadsheetType() == eGeneralSpreadsheet) {
        // The inserts nest: hardware brings its boards, and doors and drawers bring their boards
        // and hardware, so this one call builds the whole branch.
        forEachElement<CBoard>(assembly->boards(), [this](CBoard* board) { insertBoard(board); });
        forEachElement<CHardware>(assembly->hardwareItems(), [this](CHardware* hardware) {
            insertHardware(identifierOf(*hardware), hardware);
        });
        forEachElement<CDoor>(assembly->doors(), [this](CDoor* door) { insertDoor(identifierOf(*door), door); });
        forEachElement<CDrawer>(assembly->drawers(),
                                [this](CDrawer* drawer) { insertDrawer(identifierOf(*drawer), drawer); });
    }
    // Calls fillAssembly and not updateAssembly, which would go on into updateChildren and fill
    // every row of the branch a second time.
    fillAssembly(row, assembly);
}

// Works like insertAssembly, but a door holds only boards and hardware, so the nesting ends
// sooner.
void SpreadsheetForm::insertDoor(const ItemIdentifier& identifier, CDoor* door)
{
    SHItem* row = insertItem(identifier);
    if (spreadsheetType() == eGeneralSpreadsheet) {
        forEachElement<CBoard>(door->boards(), [this](CBoard* board) { insertBoard(board); });
        forEachElement<CHardware>(door->hardwareItems(), [this](CHardware* hardware) {
            insertHardware(identifierOf(*hardware), hardware);
        });
    }
    fillDoor(row, door);
}

void SpreadsheetForm::insertDrawer(const ItemIdentifier& identifier, CDrawer* drawer)
{
    SHItem* row = insertItem(identifier);
    if (spreadsheetType() == eGeneralSpreadsheet) {
        forEachElement<CBoard>(drawer->boards(), [this](CBoard* board) { insertBoard(board); });
        forEachElement<CHardware>(drawer->hardwareItems(), [this](CHardware* hardware) {
            insertHardware(identifierOf(*hardware), hardware);
        });
    }
    fillDrawer(row, drawer);
}

// Hardware holds boards only, and the identifier comes from the caller because it depends on the
// place where the hardware sits.
void SpreadsheetForm::insertHardware(const ItemIdentifier& identifier, CHardware* hardware)
{
    SHItem* row = insertItem(identifier);
    if (spreadsheetType() == eGeneralSpreadsheet)
        forEachElement<CBoard>(hardware->boards(), [this](CBoard* board) { insertBoard(board); });
    fillHardware(row, hardware);
}

// A board has nothing below it, so inserting its row and filling it is all there is to do.
void SpreadsheetForm::insertBoard(CBoard* board)
{
    fillBoard(insertItem(identifierOf(*board)), board);
}

// Takes out a row together with the rows below it. An identifier without a row is ignored, so
// removing the same item twice does no harm.
void SpreadsheetForm::removeItem(const ItemIdentifier& identifier)
{
    SHItem* row = m_model->getItem(identifier);
    if (!row)
        return;
    // Qt gives no parent for a top-level item, and such rows have to be removed through the
    // invisible root. The call is qualified to get Qt's own parent().
    QStandardItem* parent = row->QStandardItem::parent();
    if (!parent || identifier.type == eProjectItem)
        parent = m_model->invisibleRootItem();
    // removeRow deletes the item, so the current item is reset while the row still exists;
    // otherwise the form could be left holding a pointer to a deleted row.
    setCurrentItem(nullptr);
    parent->removeRow(row->row());
}

// Writes one set of values into a row; the fill functions and updateProject all end here. Every
// cell is set, so a field left at its default in RowValues also replaces what the row showed
// before.
void SpreadsheetForm::updateItem(SHItem* row, const RowValues& values)
{
    // The view is cut off from the model while the cells are written one by one. It is connected
    // again near the end, so nothing in between may return early.
    m_view->setConnectionWithModelActive(false);
    // In project relative mode the offsets of the row and of those below it are brought up to date
    // before the new numbers are written.
    if (m_projectRelative)
        updateBranch(row);
    row->setNameExtension(values.nameExtension);
    row->setName(values.name);
    row->setHidden(values.hidden);
    row->setShowOrigin(values.originShown);
    // Black stands for having no colour of its own: the row's colour is switched off and not
    // painted black.
    if (values.color == QColor(Qt::black))
        row->toggleColor(false);
    else
        row->setColor(values.color);
    row->notesCell()->setNote(values.notes);
    row->grainDirectionCell()->setText(values.grain);
    row->orientationCell()->setText(values.thickness);
    const geometry::Vec3& size = values.size;
    const geometry::Vec3& position = values.position;
    const bool imperial = values.imperial;
    // The x, y and z of both vectors are height, width and depth. rowBox reads the cells back in
    // the same order.
    row->setValue(SHCell::eHeightCell, size.x, imperial);
    row->setValue(SHCell::eWidthCell, size.y, imperial);
    row->setValue(SHCell::eDepthCell, size.z, imperial);
    row->setValue(SHCell::eBottomCell, position.x, imperial);
    row->setValue(SHCell::eLeftCell, position.y, imperial);
    row->setValue(SHCell::eFrontCell, position.z, imperial);
    // The end cells are computed and not taken from the item, so each axis adds up by
    // construction: a position.y of 2 and a size.y of 10 put 12 into Right, and CheckX finds a
    // difference of 0.
    row->setValue(SHCell::eTopCell, position.x + size.x, imperial);
    row->setValue(SHCell::eRightCell, position.y + size.y, imperial);
    row->setValue(SHCell::eBackCell, position.z + size.z, imperial);
    // The model's values hold on every axis: the marks of this row go.
    for (SHCell* cell : row->cells())
        if (!cell->isValid())
            m_model->setHeaderData(cell->type() - 99, Qt::Horizontal, false, kHeaderHighlightRole);
    // Comes after the loop, which needs the old marks of the cells to know which headers to clear.
    row->validated(true);
    m_view->setConnectionWithModelActive(true);
    // Filtered last, when the row holds its new values and the view is listening again.
    m_view->filterSingleItem(row, false);
}

void SpreadsheetForm::updateProject(CProject* project)
{
    // A missing project gives a null row, so one test covers both a closed project and a row that
    // is not shown.
    SHItem* row = project ? m_model->getItem(identifierOf(*project)) : nullptr;
    if (!row)
        return;
    // The position keeps its default, as a project has a size but no place inside a parent.
    RowValues values;
    values.name = text(project->getName());
    values.notes = text(project->getProjectNotes());
    values.size = project->getProjectDimension();
    values.imperial = project->getUnits() == eUnits::eImperial;
    updateItem(row, values);
    updateChildren(identifierOf(*project));
}

// Sets what all placed items have in common. Hidden, origin, colour, grain, thickness and name
// extension stay at their defaults, and the caller fills in those that its kind has.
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
    // Without an assembly the row is passed as null and fillAssembly returns before touching
    // either. The children are refreshed only when the row itself could be filled. The updates for
    // hardware, doors and drawers follow the same pattern.
    if (fillAssembly(assembly ? m_model->getItem(identifier) : nullptr, assembly))
        updateChildren(identifier);
}

void SpreadsheetForm::updateBoard(const ItemIdentifier& identifier, CBoard* board)
{
    // Unlike the other updates, this one looks the board up itself when it is called without one.
    // If the identifier leads to no board, nothing is changed.
    if (!board)
        board = dynamic_cast<CBoard*>(controllerModel()->getEntityFromId(identifier));
    fillBoard(board ? m_model->getItem(identifier) : nullptr, board);
}

void SpreadsheetForm::updateHardware(const ItemIdentifier& identifier, CHardware* hardware)
{
    if (fillHardware(hardware ? m_model->getItem(identifier) : nullptr, hardware))
        updateChildren(identifier);
}

void SpreadsheetForm::updateDoor(const ItemIdentifier& identifier, CDoor* door)
{
    if (fillDoor(door ? m_model->getItem(identifier) : nullptr, door))
        updateChildren(identifier);
}

void SpreadsheetForm::updateDrawer(const ItemIdentifier& identifier, CDrawer* drawer)
{
    if (fillDrawer(drawer ? m_model->getItem(identifier) : nullptr, drawer))
        updateChildren(identifier);
}

bool SpreadsheetForm::fillAssembly(SHItem* row, CAssembly* assembly)
{
    // The row is tested before the assembly is used, so a null row is allowed together with a null
    // assembly. When no box is found the function returns false and the row keeps its old values.
    // The other fill functions open the same way.
    const std::optional<Box> box = row ? shownBox(assembly) : std::nullopt;
    if (!box)
        return false;
    RowValues values = placed(*box, assembly->getName(), assembly->getAssemblyNotes(), assembly->isFractional());
    values.hidden = assembly->isHidden();
    values.originShown = assembly->isOriginShown();
    updateItem(row, values);
    return true;
}

bool SpreadsheetForm::fillBoard(SHItem* row, CBoard* board)
{
    const std::optional<Box> box = row ? shownBox(board) : std::nullopt;
    if (!box)
        return false;
    RowValues values = placed(*box, board->getName(), board->getBoardNotes(), board->isFractional());
    // With the setting off the extension stays empty, and updateItem then clears one that was
    // shown earlier.
    if (showsMaterialInName())
        values.nameExtension = text(board->getNameExtensionString());
    values.hidden = board->isHidden();
    values.color = board->getColor();
    values.grain = grainText(board->getBoardGrainDirection());
    values.thickness = thicknessText(board->getBoardThicknessDirection());
    updateItem(row, values);
    return true;
}

bool SpreadsheetForm::fillHardware(SHItem* row, CHardware* hardware)
{
    const std::optional<Box> box = row ? shownBox(hardware) : std::nullopt;
    if (!box)
        return false;
    RowValues values = placed(*box, hardware->getName(), hardware->getHardwareNotes(), hardware->isFractional());
    // The hidden state is not set, in keeping with applyHardware, which does not send one back.
    values.originShown = hardware->isOriginShown();
    updateItem(row, values);
    return true;
}

bool SpreadsheetForm::fillDoor(SHItem* row, CDoor* door)
{
    const std::optional<Box> box = row ? shownBox(door) : std::nullopt;
    if (!box)
        return false;
    RowValues values = placed(*box, door->getName(), door->getDoorNotes(), door->isFractional());
    values.hidden = door->isHidden();
    values.originShown = door->isOriginShown();
    updateItem(row, values);
    return true;
}

bool SpreadsheetForm::fillDrawer(SHItem* row, CDrawer* drawer)
{
    const std::optional<Box> box = row ? shownBox(drawer) : std::nullopt;
    if (!box)
        return false;
    RowValues values = placed(*box, drawer->getName(), drawer->getDrawerNotes(), drawer->isFractional());
    values.hidden = drawer->isHidden();
    values.originShown = drawer->isOriginShown();
    updateItem(row, values);
    return true;
}

// Finds the item behind an identifier and hands it to the update for its kind. Together with
// updateChildren this forms a recursion down the tree, which ends at the boards.
void SpreadsheetForm::refreshRow(const ItemIdentifier& identifier)
{
    CModel* model = controllerModel();
    // The project is taken from the model directly and not looked up by identifier like the
    // others.
    if (identifier.type == eProjectItem) {
        updateProject(model->getCurrentProject());
        return;
    }
    // If the entity has gone, every cast below gives null and the row is left as it is.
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

// Refreshes the items directly inside the given one, each of which then refreshes its own. Rows
// not present in the table are passed over by the fill functions, so the walk follows the model
// and not the rows.
void SpreadsheetForm::updateChildren(const ItemIdentifier& identifier)
{
    // Rows below an item exist in the tree only.
    if (spreadsheetType() != eGeneralSpreadsheet)
        return;
    // An identifier without ids names no item, except for the project, which is found without
    // them.
    if (identifier.type == eInvalidItem || (identifier.ids.empty() && identifier.type != eProjectItem))
        return;
    CModel* model = controllerModel();
    IEntity* entity = identifier.type == eProjectItem ? model->getCurrentProject() : model->getEntityFromId(identifier);
    // Generic, so that each child keeps its own type and identifierOf can be called with it.
    const auto refresh = [this](auto* child) { refreshRow(identifierOf(*child)); };
    if (auto* project = dynamic_cast<CProject*>(entity)) {
        forEachElement<CAssembly>(project->assemblies(), refresh);
    } else if (auto* assembly = dynamic_cast<CAssembly*>(entity)) {
        forEachElement<CBoard>(assembly->boards(), refresh);
        forEachElement<CHardware>(assembly->hardwareItems(), refresh);
        forEachElement<CDoor>(assembly->doors(), refresh);
        forEachElement<CDrawer>(assembly->drawers(), refresh);
    } else if (auto* door = dynamic_cast<CDoor*>(entity)) {
        forEachElement<CBoard>(door->boards(), refresh);
        forEachElement<CHardware>(door->hardwareItems(), refresh);
    } else if (auto* drawer = dynamic_cast<CDrawer*>(entity)) {
        forEachElement<CBoard>(drawer->boards(), refresh);
        forEachElement<CHardware>(drawer->hardwareItems(), refresh);
    } else if (auto* hardware = dynamic_cast<CHardware*>(entity)) {
        forEachElement<CBoard>(hardware->boards(), refresh);
    }
}

// Gives a row and those below it the offset of their parent and the current display mode. The null
// test also ends the walk for a child that is not an SHItem.
void SpreadsheetForm::updateBranch(SHItem* row)
{
    if (!row)
        return;
    double height = 0;
    double width = 0;
    double depth = 0;
    // Assemblies and the project match none of the casts below, so their offset stays 0 on all
    // axes.
    IEntity* entity = controllerModel()->getEntityFromId(row->identifier());
    if (auto* board = dynamic_cast<CBoard*>(entity))
        board->getParentAbsoluteCoords(height, width, depth);
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
        hardware->getParentAbsoluteCoords(height, width, depth);
    else if (auto* door = dynamic_cast<CDoor*>(entity))
        door->getParentAbsoluteCoords(height, width, depth);
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        drawer->getParentAbsoluteCoords(height, width, depth);
    // The order differs from the calls above: they fill height, width, depth, while this takes
    // width first. Both lists are plain doubles, so a swap would compile and shift the rows.
    row->setParentOffsets(width, height, depth);
    row->setProjectRelativeCoords(m_projectRelative);
    for (int child = 0; child < row->rowCount(); ++child)
        updateBranch(dynamic_cast<SHItem*>(row->child(child, 0)));
}

// Switches the way coordinates are displayed. The project itself is not changed and no command is
// made.
void SpreadsheetForm::onAbsoluteCoordSysChanged(bool inProjectRelative)
{
    // Set before the walk because updateBranch reads it for each row; updateItem relies on it
    // later for rows that are refreshed.
    m_projectRelative = inProjectRelative;
    for (int row = 0; row < m_model->rowCount(); ++row)
        updateBranch(dynamic_cast<SHItem*>(m_model->item(row, 0)));
    m_view->updateViewPort();
}

void SpreadsheetForm::widenColumnsFor(const ItemIdentifier& identifier)
{
    // The row may have gone when the step was applied, so a failed lookup is no error here.
    SHItem* row = m_model->getItem(identifier);
    if (!row)
        return;
    m_view->widenColumnsFor(row->index());
}
