#include "Persistence/Mappers/DimensionMappers.h"

#include "DalContext.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionLine.h"
#include "Persistence/DimensionDrawingLoader.h"
#include "Model/CProject.h"
#include "Persistence/KindPersistence.h"
#include "Persistence/LineEndPaths.h"
#include "Persistence/UserMessage.h"
#include "Persistence/StoredRows.h"
#include "Persistence/TreeWalks.h"

#include <QtGlobal>

namespace persistence::kinds {
namespace {

ItemIdentifier ownerOf(const CDimensionDrawing& drawing, bool databaseIds)
{
    ItemIdentifier owner;
    collectEntityIdentifier(owner, drawing.getParent(), databaseIds);
    return owner;
}

const char* const kDrawingNotStored =
    QT_TRANSLATE_NOOP("ModelPersistence", "The shop drawing '%1' was not saved: it belongs to an object nested "
                                          "too deeply to be stored.");
const char* const kLineEndLost =
    QT_TRANSLATE_NOOP("ModelPersistence", "A dimension line of the shop drawing '%1' measures an object that is no "
                                          "longer there.");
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
        session.journal.addMessage(userMessage(kDrawingNotStored, drawing.getName()));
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
        session.journal.addMessage(userMessage(kLineNotStored, drawing ? drawing->getName() : std::string()));
        return true;
    }
    session.linesToWrite.push_back(&line);
    return true;
}

bool writeLines(TreeSession& session, IEntity& root)
{
    IEntity* top = &root;
    while (top->getParent())
        top = top->getParent();
    LineEndPaths paths(dynamic_cast<CProject*>(top));
    for (CDimensionLine* line : session.linesToWrite) {
        dal::DimensionLineRow row = toRow(*line);
        row.startCommon = paths.storedIds(*line, true);
        row.endCommon = paths.storedIds(*line, false);
        if (!session.dal.dimensionLines().save(session.database, row))
            return false;
        line->setId(row.id);
    }
    session.linesToWrite.clear();
    return true;
}

void resolveLineEnds(CProject& project, TreeSession& session)
{
    LineEndPaths paths(&project);
    project.forEachChild([&](IEntity& entity) {
        // The table first: the cast is costly and few entities are lines.
        auto* line = entity.getTable() == eDimensionLineTable ? dynamic_cast<CDimensionLine*>(&entity) : nullptr;
        if (!line)
            return true;
        const bool startFound = paths.resolve(*line, true);
        if (!(paths.resolve(*line, false) && startFound)) {
            const IEntity* drawing = line->getParent();
            session.journal.addMessage(userMessage(kLineEndLost, drawing ? drawing->getName() : std::string()));
        }
        return true;
    });
}

bool remove(CDimensionLine& line, TreeSession& session)
{
    return line.getId() == 0 || session.dal.dimensionLines().deleteById(session.database, line.getId());
}

} // namespace persistence::kinds
