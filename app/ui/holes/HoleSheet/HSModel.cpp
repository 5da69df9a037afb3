/*
 * Fills the hole table with formatted values and marks illegal holes in yellow. Inserting,
 * updating and deleting all end in verifyAllItems, since a change to one hole can alter the
 * legality of others. Rows are found by hole identifier, and the check takes its board from the
 * first row, so the model should hold the holes of one board at a time. A caller adding many rows
 * can defer the check and have it run once at the end.
 */
#include "ui/holes/HoleSheet/HSModel.h"

#include "ui/holes/HoleSheet/HSCell.h"
#include "ui/holes/HoleSheet/HSItem.h"

#include "Tools/HoleUtils.h"
#include "Utils/EditLimits.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/TextLimit.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "commands/IController.h"

#include "View.h"

#include <map>
#include <vector>

namespace {

// The order has to match headerNames and the tooltip keys. kName is the row item itself, and
// kDepth to kNotes, 1 to 8, are its cells.
enum Column { kName, kDepth, kDiameter, kB, kWidth, kA, kHeight, kFace, kNotes };

IModel* currentModel()
{
    IController* controller = GET_CONTROLLER();
    return controller ? controller->accessModel() : nullptr;
}

bool imperialProject()
{
    IModel* model = currentModel();
    const CProject* project = model ? model->getCurrentProject() : nullptr;
    // Without a model or an open project the lengths are shown in metric.
    return project && project->getUnits() == eUnits::eImperial;
}

const CBoard* boardOfRow(const AttributeIdentifier& hole)
{
    IModel* model = currentModel();
    return model ? dynamic_cast<const CBoard*>(model->getEntityFromId(FaceIdentifier(hole).parentItemIdentifier()))
                 : nullptr;
}

QString faceName(const CHole& hole, const FaceIdentifier& face)
{
    const auto* edge = dynamic_cast<const CEdge*>(hole.getParent());
    const auto* board = hole.getParent() ? dynamic_cast<const CBoard*>(hole.getParent()->getParent()) : nullptr;
    // The name depends on the board's thickness direction, so a hole without a board gets an empty
    // text, as does a face without ids.
    if (!board || face.ids.empty())
        return QString();
    const int thickness = board->getBoardThicknessDirection();
    // An edge is named by the direction it faces, a surface by the last id of its face; both take
    // the first name of the returned pair.
    if (hole.getType() == eHoleInEdge && edge) {
        const geometry::Vec2 direction = edge->getDirection();
        const auto view = render::View::getBoardViewNeighborsNames(
            thickness, Ogre::Vector2(static_cast<float>(direction.x), static_cast<float>(direction.y)));
        return QString::fromStdString(view.first) + HSModel::tr(" Edge");
    }
    const auto view = render::View::getBoardViewNeighborsNames(thickness, face.ids.back());
    return QString::fromStdString(view.first) + HSModel::tr(" Surface");
}

const std::map<int, QString>& headerTooltips()
{
    static const std::map<int, QString> tips = {
        {kDepth, HSModel::tr("Depth means the distance the hole is cut into the material")},
        {kDiameter, HSModel::tr("For round holes - diameter")},
        {kB, HSModel::tr("Distance from left")},
        {kWidth, HSModel::tr("Width of hole")},
        {kA, HSModel::tr("Distance from bottom of board")},
        {kHeight, HSModel::tr("Height of hole")}};
    return tips;
}

} // namespace

HSModel::HSModel(QObject* parent) : QStandardItemModel(parent)
{
    setColumnCount(headerNames().size());
}

QStringList HSModel::headerNames()
{
    return {tr("Name"), tr("Depth"), tr("Diameter"), tr("B"), tr("Width"), tr("A"), tr("Height"), tr("Surface/Edge"),
            tr("Notes")};
}

HSItem* HSModel::insertHole(AttributeIdentifier* identifier, CHole* hole)
{
    // The HSItem constructor adds the row to the root item, which then owns it, so no appendRow
    // follows.
    auto* row = new HSItem(invisibleRootItem(), HSItem::eHoleRow, *identifier);
    writeRow(*row, *hole);
    verifyAllItems();
    return row;
}

void HSModel::updateHole(AttributeIdentifier* identifier, CHole* hole)
{
    HSItem* row = findRow(*identifier);
    // An update for a hole that has no row yet adds one, so the sheet recovers from a missed
    // insertion.
    if (!row) {
        insertHole(identifier, hole);
        return;
    }
    writeRow(*row, *hole);
    verifyAllItems();
}

void HSModel::deleteHole(AttributeIdentifier* identifier)
{
    if (HSItem* row = findRow(*identifier))
        removeRow(row->row());
    verifyAllItems();
}

void HSModel::writeRow(HSItem& row, const CHole& hole)
{
    const bool imperial = imperialProject();
    const auto length = [imperial](double value) { return FractionSpinBox::s_textFromValue(value, imperial); };
    const FaceIdentifier face(row.holeIdentifier());
    double a = 0, b = 0, w = 0, h = 0, d = 0;
    HoleUtils::findHoleDialogParameters(face, hole, a, b, w, h, d, false);
    const bool round = hole.getHoleRounded();
    // One slot per column, nine in all. Slots not filled below stay empty and still get written,
    // so a round hole clears Width and Height, and any other hole clears Diameter, whatever the
    // row showed before.
    std::vector<QString> texts(HSItem::kCellCount + 1);
    texts[kName] = QString::fromStdString(hole.getHoleName());
    texts[kA] = length(a);
    texts[kB] = length(b);
    if (round) {
        // Diameter and depth of a round hole are read from the hole itself; the other shapes use
        // the values computed for the face.
        texts[kDiameter] = length(hole.getDiameter());
        texts[kDepth] = length(hole.getDepthVal());
    } else {
        texts[kHeight] = length(h);
        texts[kWidth] = length(w);
        texts[kDepth] = length(d);
    }
    texts[kFace] = faceName(hole, face);
    // Long notes are shortened for display only, so the cell text must not be written back as the
    // hole's note.
    texts[kNotes] = TextLimit::shownText(QString::fromStdString(hole.getNotes()), EditLimits::kMaxShownNoteLength);
    row.setText(texts[kName]);
    // Cells start at column 1 but the list starts at 0: kNotes, column 8, goes to cells()[7].
    for (int column = 1; column <= HSItem::kCellCount; ++column)
        row.cells()[static_cast<std::size_t>(column - 1)]->setText(texts[static_cast<std::size_t>(column)]);
}

void HSModel::verifyAllItems()
{
    // An empty sheet has no first row from which to find the board.
    if (m_deferred || rowCount() == 0)
        return;
    const CBoard* board = boardOfRow(rowItem(0)->holeIdentifier());
    const std::set<const CHole*> illegal = board ? HoleUtils::illegalHoles(*board) : std::set<const CHole*>();
    IModel* model = currentModel();
    for (int r = 0; r < rowCount(); ++r) {
        HSItem* row = rowItem(r);
        const auto* hole = model ? dynamic_cast<const CHole*>(model->getEntityFromId(row->holeIdentifier())) : nullptr;
        // Transparent is written too, so a row loses its yellow once its hole becomes legal again.
        setItemBkColor(*row, illegal.count(hole) > 0 ? QColor(Qt::yellow) : QColor(Qt::transparent));
    }
}

void HSModel::setVerificationDeferred(bool deferred)
{
    m_deferred = deferred;
    // Ending the deferral runs the check that was skipped, which brings the colours up to date for
    // all rows added meanwhile.
    if (!deferred)
        verifyAllItems();
}

void HSModel::setItemBkColor(HSItem& row, const QColor& color)
{
    const QBrush brush(color, Qt::SolidPattern);
    row.setBackground(brush);
    // The row item covers only column 0, so each cell needs the brush as well for the whole row to
    // be coloured.
    for (HSCell* cell : row.cells())
        cell->setBackground(brush);
}

IHSItem* HSModel::itemFromIndex(const QModelIndex& index) const
{
    // Gives the item as the sheet's own type, or null for an invalid index.
    return dynamic_cast<IHSItem*>(QStandardItemModel::itemFromIndex(index));
}

HSItem* HSModel::rowItem(int row) const
{
    return dynamic_cast<HSItem*>(item(row, 0));
}

HSItem* HSModel::findRow(const AttributeIdentifier& identifier) const
{
    // A linear search that returns the first match, or null when the hole is not listed.
    for (int r = 0; r < rowCount(); ++r) {
        HSItem* row = rowItem(r);
        if (row && row->holeIdentifier() == identifier)
            return row;
    }
    return nullptr;
}

QVariant HSModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < headerNames().size()) {
        if (role == Qt::DisplayRole)
            return headerNames().at(section);
        if (role == Qt::ToolTipRole) {
            const auto found = headerTooltips().find(section);
            // Name, Surface/Edge and Notes have no tooltip, so they return an empty value; roles
            // other than text and tooltip go to the base class.
            return found == headerTooltips().end() ? QVariant() : QVariant(found->second);
        }
    }
    return QStandardItemModel::headerData(section, orientation, role);
}
