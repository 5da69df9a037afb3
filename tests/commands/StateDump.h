/*
 * Writes the model state as text, so that a test can compare the state before a command with the
 * state after its undo as two strings. The model-wide part comes first and is written even without
 * a project; the edit modes, the current elements of the project and its children, and the entity
 * dump follow. Values are written in a set order with their names, so a difference points to what
 * changed. Nothing is modified on the way.
 */
#pragma once

// A canonical dump of everything a command of the controller may change: the entity tree
// (the model tests' dump) and the view state: level, container, selection, the current
// element of every collection, explode and edit modes, and the drawing open in each view.

#include "../model/ModelDump.h"

#include "Model/CGraphicalOptions.h"
#include "Model/IModel.h"
#include "commands/ProjectEditModes.h"

#include "Model/CHoleMixinCollection.h"

#include <sstream>
#include <string>

class StateDump
{
public:
    static std::string of(const IModel& model)
    {
        std::ostringstream out;
        out << "level " << model.getCurrentLevel() << " container " << text(model.getCurrentContainer())
            << "\nselection";
        for (const ItemIdentifier& item : model.getCurrentSelection())
            out << " " << text(item);
        out << "\n";
        filters(model, out);
        out << "explosion " << model.getGraphicalOptions()->getExplosionDistance() << "\n";
        CProject* project = model.getCurrentProject();
        // The edit modes are looked up by project, so the dump ends here when none is open.
        if (!project)
            return out.str() + "no project\n";
        const ProjectEditModes::Flags& modes = ProjectEditModes::of(*project);
        out << "modes surface " << modes.surfaceEditMode << " slanting " << modes.slantingEditMode << " shrink "
            << modes.shrinkStretchMode << " batch " << modes.shrinkStretchBatchMove << " tape " << modes.tapeMeasureMode
            << " split " << modes.splitMode << "\n";
        // The project's own collections are written first, on a line of their own, before the
        // lines of the children.
        currents(*project, out);
        project->forEachChild([&out](IEntity& entity) {
            currents(entity, out);
            return true;
        });
        return out.str() + ModelDump::of(*project);
    }

private:
    static std::string text(const ItemIdentifier& identifier) { return QString(identifier).toStdString(); }

    static void filters(const IModel& model, std::ostream& out)
    {
        for (eSpreadsheetType kind : {eGeneralSpreadsheet, eLevelSpreadsheet, eObjectSpreadsheet}) {
            const SHFilter* filter = model.getFilterByType(kind);
            // A missing filter writes nothing, so it differs from one that exists but has no
            // values, which still gets its line.
            if (!filter)
                continue;
            out << "filter " << kind << " column " << filter->currentColumn();
            for (int column = 0; column < SHFilter::kColumnCount; ++column) {
                QStringList values;
                // Columns without values are left out. Values "a" and "b" in column 2 print as "
                // 2=a|b".
                filter->valuesList(values, column);
                if (!values.isEmpty())
                    out << " " << column << "=" << values.join('|').toStdString();
            }
            out << "\n";
        }
    }

    template <class Mixin>
    static void current(IEntity& entity, const char* name, std::ostream& out)
    {
        // An entity without this collection writes nothing, which lets currents() try each kind on
        // each entity without knowing its type.
        if (auto* mixin = dynamic_cast<Mixin*>(&entity))
            out << " " << name << mixin->collection().getCurrentId();
    }

    static void currents(IEntity& entity, std::ostream& out)
    {
        out << "type " << entity.getType() << " m" << entity.modelId() << ":";
        current<CAssemblyMixinCollection>(entity, "assembly", out);
        current<CBoardMixinCollection>(entity, "board", out);
        current<CDoorMixinCollection>(entity, "door", out);
        current<CDrawerMixinCollection>(entity, "drawer", out);
        current<CHardwareMixinCollection>(entity, "hardware", out);
        current<CEdgeMixinCollection>(entity, "edge", out);
        current<CSurfaceMixinCollection>(entity, "surface", out);
        current<CHoleMixinCollection>(entity, "hole", out);
        if (auto* assembly = dynamic_cast<CAssembly*>(&entity))
            out << " explode " << assembly->getExplodeMode();
        if (auto* drawings = dynamic_cast<CDimensionDrawingMixinCollection*>(&entity)) {
            out << " views";
            // Both arrays are read with the same index, so the read-only flags must cover at least
            // as many views as the open drawings. Each view prints as drawing/flag.
            for (std::size_t view = 0; view < drawings->openDrawingPerView.size(); ++view)
                out << " " << drawings->openDrawingPerView[view] << "/" << drawings->readOnlyPerView[view];
            for (const auto& entry : drawings->dimensionDrawings().liveElements())
                out << " drawing" << entry.first << "@" << entry.second->getViewNumber();
        }
        out << "\n";
    }
};
