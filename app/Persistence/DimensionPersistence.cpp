#include "Persistence/Mappers/DimensionMappers.h"

#include "DalContext.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionLine.h"
#include "Persistence/DimensionDrawingLoader.h"
#include "Persistence/KindPersistence.h"
#include "Persistence/StoredRows.h"
#include "Persistence/TreeWalks.h"

#include <QCoreApplication>

namespace persistence::kinds {
namespace {

ItemIdentifier ownerOf(const CDimensionDrawing& drawing, bool databaseIds)
{
    ItemIdentifier owner;
    collectEntityIdentifier(owner, drawing.getParent(), databaseIds);
    return owner;
}

std::string notStoredMessage(const char* text, const std::string& name)
{
    return QCoreApplication::translate("ModelPersistence", text).arg(QString::fromStdString(name)).toStdString();
}

const char* const kDrawingNotStored =
    QT_TRANSLATE_NOOP("ModelPersistence", "The shop drawing '%1' was not saved: it belongs to an object nested "
                                          "too deeply to be stored.");
const char* const kLineNotStored =
    QT_TRANSLATE_NOOP("ModelPersistence", "A dimension line of the shop drawing '%1' was not saved: it measures an "
                                          "object nested too deeply to be stored.");

} // namespace

// The table stores at most five owner numbers; a deeper owner's drawing is left out of the
// save (and reported) rather than failing the whole save.
bool save(CDimensionDrawing& drawing, TreeSession& session, int, eTable)
{
    if (!tree::removePending(drawing.collection(), drawing, session))
        return false;
    if (drawing.getName().empty())
        return true;
    const bool owned = drawing.getParent() != nullptr;
    if (owned)
        drawing.setItemIdentifier(ownerOf(drawing, true));
    bool stored = false;
    const bool storable = drawing.getCommon().size() <= dal::DimensionDrawingRepository::kMaxOwnerNumbers;
    if (storable)
        stored = tree::storeRow(session.dal.dimensionDrawings(), drawing, session);
    if (owned)
        drawing.setItemIdentifier(ownerOf(drawing, false));
    if (!storable) {
        session.journal.addMessage(notStoredMessage(kDrawingNotStored, drawing.getName()));
        return true;
    }
    return stored && tree::saveLive(drawing.collection(), session, drawing.getId(), eDimensionDrawingTable);
}

bool load(CDimensionDrawing& drawing, TreeSession& session, bool announce)
{
    auto& lines = drawing.collection();
    lines.clear();
    if (drawing.getId() == 0)
        return true;
    for (const dal::DimensionLineRow& row : session.rows.linesOfDrawing(drawing.getId())) {
        auto line = std::make_unique<CDimensionLine>();
        applyRow(row, *line);
        lines.insert(std::move(line), -1);
    }
    tree::setParentOfEach(lines, &drawing);
    tree::loadEach(lines, session, announce);
    return true;
}

bool remove(CDimensionDrawing& drawing, TreeSession& session)
{
    if (drawing.getId() == 0)
        return true;
    if (!tree::removeAll(drawing.collection(), drawing, session))
        return false;
    return session.dal.dimensionDrawings().deleteById(session.database, drawing.getId());
}

bool purge(CDimensionDrawing& drawing, TreeSession& session)
{
    return tree::removePending(drawing.collection(), drawing, session);
}

// A line end deeper than the table's five numbers is left out like a drawing's owner.
bool save(CDimensionLine& line, TreeSession& session, int parentId, eTable)
{
    line.setDimensionDrawingId(parentId);
    constexpr std::size_t most = dal::DimensionLineRepository::kMaxEndNumbers;
    if (line.getStartCommon().size() > most || line.getEndCommon().size() > most) {
        const IEntity* drawing = line.getParent();
        session.journal.addMessage(notStoredMessage(kLineNotStored, drawing ? drawing->getName() : std::string()));
        return true;
    }
    return tree::storeRow(session.dal.dimensionLines(), line, session);
}

bool remove(CDimensionLine& line, TreeSession& session)
{
    return line.getId() == 0 || session.dal.dimensionLines().deleteById(session.database, line.getId());
}

} // namespace persistence::kinds
