// Drops, double clicks and the outline and slanting editors' results become commands.
#include "MainView/OgreForm.h"

#include "Scene/GraphicsHolder.h"
#include "Library/LibraryInsertion.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CChangeShapeCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/CSlantCommand.h"

#include "Project.h"
#include "Views/ISlantingEditor.h"
#include "Views/OgreView.h"

namespace {

using Kind = render::OgreEngine::ObjectType;

// Handles what the user drops, picks or edits in the views and passes the result to the model
// through LibraryInsertion or a controller command. A pick gathers its possible targets in
// Candidates, has choose settle on one, and then selects it and changes the level in one nested
// command. Outline and slanting edits are sent as commands too, and a refusal is reported back so
// that the view can drop the edit.
struct Candidates
{
    // Parallel lists: the name at an index belongs to the id at the same index, so entries must be
    // added and removed in both together.
    QStringList names;
    std::vector<ItemIdentifier> ids;
};

// Returns an index into the candidates. A single candidate is taken without asking, giving 0;
// otherwise the index comes from the prompt, and the caller must check its range.
int choose(const QString& title, const QString& text, const Candidates& candidates, bool fitRows)
{
    if (candidates.ids.size() == 1)
        return 0;
    return CController::getController()->prompt().choose(title, text, candidates.names, fitRows);
}

} // namespace

bool OgreForm::anyDimensionDrawingOpen() const
{
    // The count is static, so it is not tied to this form's own current view.
    return render::OgreView::openedDimensioningModes() > 0;
}

// The hits are taken by value because an empty list may be replaced below. In other cases an empty
// list goes to the insertion as it is.
void OgreForm::onDragResult(std::vector<render::Object*> hits, const QString& kind, IEntity* entity)
{
    IModel* model = controllerModel();
    if (!model)
        return;
    LibraryInsertion insertion(*m_registry, CController::getController()->prompt());
    // Nothing under the pointer at the project level: a board may go into any assembly.
    if (hits.empty() && model->getCurrentLevel() == eProjectLevel && kind.endsWith(QLatin1String("Board")))
        hits = insertion.levelCandidates(*model);
    insertion.insert(kind, entity, hits);
}

void OgreForm::onHierarchyPickerResult(std::vector<render::Object*> objects)
{
    IModel* model = controllerModel();
    if (!model || !model->getCurrentProject() || anyDimensionDrawingOpen())
        return;
    Candidates candidates;
    // Adds an object if it is registered and the model still knows its id. The project itself is
    // never offered.
    const auto offer = [&](render::Object* object) {
        ItemIdentifier id;
        if (!object || object->getType() == Kind::OT_PROJECT || !m_registry->getItem(object, id))
            return;
        if (IEntity* entity = model->getEntityFromId(id)) {
            candidates.names << QString::fromStdString(entity->getName());
            candidates.ids.push_back(id);
        }
    };
    if (objects.size() == 1) {
        // For one object, the object and its parents are offered from the inside out. A board
        // inside an assembly gives board, assembly; the first entry is then dropped, which leaves
        // the assembly, and choose takes it without a prompt. An object with no other candidate
        // above it is kept.
        for (render::Object* object = objects.front(); object; object = object->getParent())
            offer(object);
        if (candidates.ids.size() > 1) {
            candidates.names.removeFirst();
            candidates.ids.erase(candidates.ids.begin());
        }
    } else {
        // With several objects their parents are not followed, and assemblies are left out.
        for (render::Object* object : objects) {
            if (object && object->getType() != Kind::OT_ASSEMBLY)
                offer(object);
        }
    }
    if (candidates.ids.empty())
        return;
    const int chosen =
        choose(tr("Pick item to focus on"), tr("Available objects are listed below."), candidates, true);
    if (chosen < 0 || chosen >= static_cast<int>(candidates.ids.size()))
        return;
    const ItemIdentifier id = candidates.ids[static_cast<std::size_t>(chosen)];
    // The panel turns to the chosen item: the controller's door takes the text typed first.
    auto* nested = new CNestedCommands;
    nested->pushCommand(CSelectItemsCommand::create(std::vector<ItemIdentifier>{id}, false));
    nested->pushCommand(
        CChangeCurrentLevelCommand::create(ItemIdentifier::getHierarchLevelFromContainerId(id), id, false));
    GET_CONTROLLER()->executeCommand(nested, nullptr);
}

void OgreForm::onShapeChanged(const std::vector<render::BoardActionData>& edits)
{
    // A restore needs exactly one edit, of the restore kind, and a saved copy. The command gets a
    // clone, so m_surfaceEditCopy remains for another restore; for other edits saved is null.
    const bool restore = edits.size() == 1 && edits.front().kind == render::BoardActionData::eRestoreBoard &&
                         m_surfaceEditCopy;
    CBoard* saved = restore ? static_cast<CBoard*>(m_surfaceEditCopy->clone(true, false)) : nullptr;
    // A restore is an ordinary step: the edits before it stay undoable, so it must be too.
    CChangeShapeCommand* command = CChangeShapeCommand::create(controllerModel(), edits, saved);
    std::list<std::string> messages;
    // The edits are sent back on a refusal so that the receiver can undo them, with the first
    // message or an empty text.
    if (!GET_CONTROLLER()->executeCommand(command, &messages))
        emit undoShapeChanged(edits, messages.empty() ? std::string() : messages.front());
}

void OgreForm::onSlantingChanged(const render::SlantingActionData& step)
{
    std::list<std::string> messages;
    if (GET_CONTROLLER()->executeCommand(CSlantCommand::create(step), &messages))
        return;
    // The views must not keep a slant the model refused.
    if (render::ISlantingEditor* editor = m_layout->getCurrentSlantingEditor()) {
        // Messages are joined with line breaks and none at the ends: "a" and "b" become two lines.
        std::string text;
        for (const std::string& message : messages)
            text += (text.empty() ? "" : "\n") + message;
        editor->refuseSlant(text);
    }
}
