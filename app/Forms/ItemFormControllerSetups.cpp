// The start and end of the tool setups of the dock: joinery, contouring, holes, shape,
// rotation and resizing. A setup shows its form in place of the current panel, which stays
// current; its end turns the form's result into commands and brings the panel back.

#include "Forms/IBoardDetailsHandover.h"
#include "ui/misc/TypedTextBeforeSwitch.h"
#include "Forms/IContouringSetupForm.h"
#include "Forms/IHolesSetupForm.h"
#include "Forms/IJoinerySetupForm.h"
#include "Forms/IMultiEdgeContouringSetupForm.h"
#include "Forms/IMultiEdgeJoinerySetupForm.h"
#include "Forms/IResizeSetupForm.h"
#include "Forms/IRotationSetupForm.h"
#include "Forms/IShapeSetupForm.h"
#include "Forms/ItemFormController.h"

#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/ProjectEditModes.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"
#include "ui/docks/DockWidget.h"
#include "Utils/RequiredHost.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CProject.h"
#include "Model/EdgeCaption.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

#include "OgreContourEditor.h"

#include <QStringList>

#include <algorithm>

namespace {
// For a hole of this type clearanceOf takes the position as the centre and the diameter as both
// width and height. Any other type is measured from a corner with its own dimensions.
constexpr int kRoundHole = 1;

double thicknessOf(const CBoard& board)
{
    return Board2DDimensionBasedOn3D::findThickness(board.getBoardThicknessDirection(), board.getDimensions());
}

// The board's extent across the edge in the board's plane; -1 for an unknown thickness axis.
double depthAt(const CBoard& board, const CEdge& edge)
{
    // Each case leaves out the axis the thickness runs along: x for eHeight, y for eWidth, z for
    // eDepth. With dimensions (18, 700, 400) and eHeight, an odd quadrant gives 700 and an even
    // one 400. faceExtent uses the same pairing, so the two have to change together.
    const geometry::Vec3 size = board.getDimensions();
    const bool odd = edge.getDirectionQuadrant() % 2 != 0;
    switch (board.getBoardThicknessDirection()) {
    case eHeight: return odd ? size.y : size.z;
    case eWidth: return odd ? size.x : size.z;
    case eDepth: return odd ? size.y : size.x;
    default: return -1.0;
    }
}

// The extent (X, Y) of the face a hole is drilled into.
std::pair<double, double> faceExtent(const CBoard& board, const IEntity& face, bool inEdge)
{
    // In an edge, X runs across the thickness and Y along the edge. The static cast relies on the
    // caller's flag: inEdge may be true only when the face really is a CEdge.
    if (inEdge)
        return {thicknessOf(board), static_cast<const CEdge&>(face).getLength()};
    const geometry::Vec3 size = board.getDimensions();
    // The default covers eHeight and also an unknown axis, where depthAt answers -1 instead.
    switch (board.getBoardThicknessDirection()) {
    case eDepth: return {size.x, size.y};
    case eWidth: return {size.z, size.x};
    default: return {size.z, size.y};
    }
}

// The smallest gap between the hole and the sides of its face.
double clearanceOf(const CHole& hole, std::pair<double, double> extent)
{
    // A round hole of diameter 10 at (30, 50) on a 100 by 200 face has its left side at 25 and its
    // bottom at 45. The gaps are 25, 65, 45 and 145, so the result is 25. A hole that reaches past
    // a side gives a negative result.
    const geometry::Vec3 position = hole.getCoordinates();
    double width = hole.getDimensions().x;
    double height = hole.getDimensions().y;
    double left = position.x;
    double bottom = position.y;
    // The position of a round hole is its centre, so half the diameter is taken off to get the
    // left and bottom sides that the formula below expects.
    if (hole.getHoleType() == kRoundHole) {
        width = height = hole.getDiameter();
        left -= hole.getDiameter() / 2;
        bottom -= hole.getDiameter() / 2;
    }
    return std::min({left, extent.first - (width + left), bottom, extent.second - (height + bottom)});
}

QString joined(const std::list<std::string>& messages, const QString& separator)
{
    QStringList lines;
    for (const std::string& message : messages)
        lines << QString::fromStdString(message);
    return lines.join(separator);
}

// A board details update of one edge of the board, with the board's own values. The update
// lists the edge for all three attributes, so it carries the edge's own joinery, profile and
// band; a setup replaces only the ones it sets.
CUpdateBoardDetailsCommand* edgeUpdate(CBoard& board, int edgeIndex)
{
    // getEdgeByIndex fills in the edge's id along with returning the edge. For an index without an
    // edge the command is made with -1 and gets the board's values but no edge records.
    int edgeId = -1;
    const CEdge* edge = board.getEdgeByIndex(edgeIndex, edgeId);
    auto* command = new CUpdateBoardDetailsCommand(false, edge ? edgeId : -1);
    board.getIdentifier(&command->m_identifier);
    command->m_name = board.getName();
    command->m_notes = board.getBoardNotes();
    command->m_fractional = board.isFractional();
    command->m_fractionConverted = board.isFractionConverted();
    if (edge) {
        // These copies have to come before a setup puts in its own records: the callers overwrite
        // single attributes afterwards, and what they leave alone must still be the edge's present
        // value.
        copyOwn(command->m_joinery, edge->joinery());
        copyOwn(command->m_contouring, edge->contouring());
        copyOwn(command->m_edging, edge->edging());
    }
    // The caller takes over the raw pointer; both multi-edge ends push it straight into their
    // nested command.
    return command;
}

} // namespace

IUserPrompt& ItemFormController::prompt() const
{
    return CController::getController()->prompt();
}

bool ItemFormController::fractional() const
{
    // Without a model or a project the answer is false, so the setups fall back to decimal values.
    const CProject* project = model() ? model()->getCurrentProject() : nullptr;
    return project && project->getUnits() == eUnits::eImperial;
}

template <class Form>
Form& ItemFormController::requiredSetupForm(FormType type, const char* tool)
{
    // getCastedForm makes the form on first use. A form that could not be made and one that lacks
    // the expected interface both arrive here as null, so requiredHost handles the two cases
    // alike.
    return requiredHost(getCastedForm<Form>(type), tool);
}

bool ItemFormController::isShown(FormType type) const
{
    // existingForm keeps this question from making a form. isHidden is about the form itself, not
    // its parents, so a setup still counts as shown while the dock around it is closed, and its
    // end can still run.
    const AbstractDockablePanelForm* form = existingForm(type);
    return form && !form->isHidden();
}

void ItemFormController::showSetup(AbstractDockablePanelForm* setupForm)
{
    // m_currentForm is passed as the old form but is not reassigned here. leaveSetup depends on
    // that to find the panel to bring back.
    switchForm(m_currentForm, setupForm, true, true);
}

void ItemFormController::leaveSetup(FormType type)
{
    switchForm(existingForm(type), m_currentForm, true, true);
}

void ItemFormController::leavePreviewSetup(FormType type)
{
    // Used by the edge setups, which return to the current panel. Hole contouring also leaves
    // preview mode but goes back to the holes form, so it does its own switch.
    m_window->exitPreviewMode();
    leaveSetup(type);
}

std::vector<MultiEdgeSlotData> ItemFormController::slotRecords(const CBoard& board,
                                                              const std::vector<int>& edges) const
{
    // The selection order is dropped: edges 3, 0, 2 become slots 0, 2, 3. If index 2 has no edge
    // it is skipped, so there can be fewer slots than selected edges.
    std::vector<int> indices = edges;
    std::sort(indices.begin(), indices.end());
    std::vector<MultiEdgeSlotData> edgeSlots;
    for (int index : indices) {
        const CEdge* edge = board.getEdgeByIndex(index);
        if (!edge)
            continue;
        MultiEdgeSlotData slot;
        slot.edgeIndex = index;
        slot.edgeLength = edge->getLength();
        slot.availableDepth = depthAt(board, *edge);
        // The name labels the edge in the error messages of endMultiEdgeJoinery, so an unnamed
        // edge gets a caption made from its index rather than an empty label.
        slot.edgeName = edge->getName().empty() ? edgeCaption(index) : QString::fromStdString(edge->getName());
        edgeSlots.push_back(slot);
    }
    return edgeSlots;
}

// Joinery.

void ItemFormController::startJoinerySetup()
{
    // The panel turns to the setup: what is typed goes in first, or the user goes back to it.
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    // The board is looked up after the typed text has gone in, so the values handed to the form
    // below include that change.
    CBoard* board = model() ? model()->getCurrentBoard() : nullptr;
    if (!board)
        return;
    const std::vector<int> edges = m_window->selectedEdgeIndices();
    if (edges.empty())
        return;
    // One edge opens the form that starts from the edge's present joinery. Several edges open
    // another form that gets slot records instead, and the two end by different routes in
    // endJoinerySetup.
    if (edges.size() == 1) {
        CEdge* edge = board->getEdgeByIndex(edges.front());
        if (!edge)
            return;
        auto& form = requiredSetupForm<IJoinerySetupForm>(eJoineryForm, "The joinery tool");
        form.init({edge->getLength(), thicknessOf(*board), depthAt(*board, *edge), fractional(), edges.front(),
                   m_window->getPreviewLayout(), edge->getJoinery(false)});
        m_window->enterPreviewMode();
        showSetup(getForm(eJoineryForm));
        return;
    }
    auto& form = requiredSetupForm<IMultiEdgeJoinerySetupForm>(eMultiEdgeJoineryForm, "The joinery tool");
    form.init({thicknessOf(*board), fractional(), slotRecords(*board, edges), m_window->getPreviewLayout()});
    m_window->enterPreviewMode();
    showSetup(getForm(eMultiEdgeJoineryForm));
}

template <class Form>
Form* ItemFormController::acceptedOneEdgeSetup(FormType type, bool accepted, IBoardDetailsHandover*& panel)
{
    // The panel is set for the caller even when null is returned. m_currentForm is used unchecked
    // further down, which holds because endJoinerySetup and endContouringSetup have tested it
    // before they get here.
    panel = dynamic_cast<IBoardDetailsHandover*>(m_currentForm.data());
    auto* form = getCastedForm<Form>(type);
    if (accepted && panel && form)
        return form;
    // On this path the setup is already closed when the caller sees null, so the caller has to
    // return without touching the form or the panel.
    m_currentForm->NotifyVerified();
    leavePreviewSetup(type);
    return nullptr;
}

template <class Form>
Form* ItemFormController::acceptedMultiEdgeSetup(FormType type, bool accepted, CBoard*& board)
{
    auto* form = getCastedForm<Form>(type);
    // The caller gets the board through the reference and may use it only when a form is returned;
    // after an accepted end with no current board the form is withheld for that reason.
    board = model()->getCurrentBoard();
    if (!accepted || !form) {
        leavePreviewSetup(type);
        return nullptr;
    }
    return board ? form : nullptr;
}

void ItemFormController::endJoinerySetup(bool accepted)
{
    // The null test has to stand on its own: existingForm also gives null for a panel that was not
    // made yet, and two nulls would compare as equal. With another panel current the call does
    // nothing, because the result is handed to the board details panel.
    if (!m_currentForm || m_currentForm != existingForm(eBoardDetailsForm))
        return;
    if (isShown(eJoineryForm))
        endOneEdgeJoinery(accepted);
    else if (isShown(eMultiEdgeJoineryForm))
        endMultiEdgeJoinery(accepted);
}

void ItemFormController::endOneEdgeJoinery(bool accepted)
{
    IBoardDetailsHandover* panel = nullptr;
    auto* form = acceptedOneEdgeSetup<IJoinerySetupForm>(eJoineryForm, accepted, panel);
    if (!form)
        return;
    QString error;
    auto generated = form->generateJoinery(error);
    // A refused result is reported before the panel is touched, so the setup stays open and the
    // panel's records are as they were.
    if (!generated.first) {
        prompt().warn(tr("Failure"), error);
        return;
    }
    // The old record is held back while the new one is tried. VerifyAndApply works on what the
    // panel holds, so the new joinery has to be in place before it, and a refusal puts the old one
    // back.
    std::unique_ptr<CJoinery> old = panel->takeJoinery();
    panel->putJoinery(std::move(generated.second));
    m_currentForm->VerifyAndApply();
    // Read before resetHandler, which clears the handler this answer comes from.
    const bool applied = panel->isHandlerVerified();
    if (!applied)
        panel->putJoinery(std::move(old));
    panel->resetHandler();
    if (!applied) {
        // The setup stays open with what was set, for the user to change it or cancel.
        prompt().warn(tr("Failure"),
                      tr("Unable to add joinery. Please check error message at the bottom of the right panel"));
        return;
    }
    leavePreviewSetup(eJoineryForm);
}

void ItemFormController::endMultiEdgeJoinery(bool accepted)
{
    CBoard* board = nullptr;
    auto* form = acceptedMultiEdgeSetup<IMultiEdgeJoinerySetupForm>(eMultiEdgeJoineryForm, accepted, board);
    if (!form)
        return;
    // The nested command is owned here until release, so leaving early with errors discards the
    // updates gathered so far and the board stays unchanged.
    auto nested = std::make_unique<CNestedCommands>();
    QStringList errors;
    for (const MultiEdgeSlotData& slot : form->getParameters().edgeSlots) {
        QString error;
        auto generated = form->generateJoinery(slot.edgeIndex, error);
        if (!generated.first) {
            // The loop goes on after a failure so that one warning can list every refused edge,
            // one line each, with the edge's name in front.
            errors << QStringLiteral("%1: %2").arg(slot.edgeName, error);
            continue;
        }
        CEdge* edge = board->getEdgeByIndex(slot.edgeIndex);
        // No joinery from the form and none on the edge means nothing to change, so no update is
        // made. If the edge does have joinery, an empty result is a change and still gets its
        // update.
        if (!edge || (!generated.second && !edge->hasJoinery()))
            continue;
        CUpdateBoardDetailsCommand* command = edgeUpdate(*board, slot.edgeIndex);
        copyOwn(command->m_joinery, generated.second.get());
        nested->pushCommand(command);
    }
    // One refused edge holds back the whole save: the updates for the good edges are not run
    // either, and the setup stays open.
    if (!errors.isEmpty()) {
        prompt().warn(tr("Warning"), errors.join(QLatin1Char('\n')));
        return;
    }
    // If every slot was skipped, the setup closes without running an empty command.
    if (nested->children().empty()) {
        leavePreviewSetup(eMultiEdgeJoineryForm);
        return;
    }
    executeMultiEdgeCommand(nested.release(), eMultiEdgeJoineryForm);
}

void ItemFormController::executeMultiEdgeCommand(ICommand* command, FormType type)
{
    std::list<std::string> messages;
    // The callers release the command before passing it in, so it belongs to the controller from
    // here on. On a refusal the messages are joined into a single warning and the setup stays open
    // for another try.
    if (GET_CONTROLLER()->executeCommand(command, &messages))
        leavePreviewSetup(type);
    else
        prompt().warn(tr("Warning"), joined(messages, QStringLiteral(" ")));
}

// Contouring.

void ItemFormController::startEdgeContouringSetup()
{
    // The panel turns to the setup: what is typed goes in first, or the user goes back to it.
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    CBoard* board = model() ? model()->getCurrentBoard() : nullptr;
    if (!board)
        return;
    // Tested before the selection is read, so a slanted board is refused for one edge and for
    // several alike.
    if (board->isSlanted()) {
        prompt().warn(tr("Contouring"), tr("Can't apply contouring for the selected edge because the board is slanted."));
        return;
    }
    const std::vector<int> edges = m_window->selectedEdgeIndices();
    if (edges.empty())
        return;
    if (edges.size() == 1) {
        CEdge* edge = board->getEdgeByIndex(edges.front());
        if (!edge)
            return;
        // Checked before the preview mode is entered, so a refusal has nothing to undo.
        if (edge->hasHoles()) {
            prompt().warn(tr("Contouring"), tr("Can't apply contouring for the selected edge because it has holes."));
            return;
        }
        auto& form = requiredSetupForm<IContouringSetupForm>(eContouringForm, "The contouring tool");
        IContouringSetupForm::Parameters parameters;
        // The same form serves edges and holes. endOneFormContouring reads this kind back to
        // choose how the setup ends, so it must be set at each start.
        parameters.kind = IContouringSetupForm::EdgeKind;
        parameters.length = edge->getLength();
        parameters.thickness = thicknessOf(*board);
        parameters.depth = depthAt(*board, *edge);
        parameters.fractional = fractional();
        parameters.edgeIndex = edges.front();
        parameters.previewLayout = m_window->getPreviewLayout();
        parameters.contouring = edge->getContouring(false);
        parameters.edging = edge->getEdging(false);
        form.init(parameters);
        m_window->enterPreviewMode();
        showSetup(getForm(eContouringForm));
        return;
    }
    auto& form = requiredSetupForm<IMultiEdgeContouringSetupForm>(eMultiEdgeContouringForm, "The contouring tool");
    // One edge with holes refuses the whole selection; the loop finishes before preview mode is
    // entered and before the form gets its values.
    for (int index : edges) {
        const CEdge* edge = board->getEdgeByIndex(index);
        if (edge && edge->hasHoles()) {
            prompt().warn(tr("Contouring"), tr("Can't apply contouring for the selected edge because it has holes."));
            return;
        }
    }
    form.init({thicknessOf(*board), fractional(), slotRecords(*board, edges), m_window->getPreviewLayout()});
    m_window->enterPreviewMode();
    showSetup(getForm(eMultiEdgeContouringForm));
}

void ItemFormController::startHoleContouringSetup(const AttributeIdentifier& holeID, bool holeIsInEdge)
{
    auto& form = requiredSetupForm<IContouringSetupForm>(eContouringForm, "The contouring tool");
    if (!model())
        return;
    // The one identifier serves three lookups: as it is for the hole, cut down to an
    // ItemIdentifier for the board, and to a FaceIdentifier for the face. If one of them finds
    // nothing, the setup does not start.
    auto* hole = dynamic_cast<CHole*>(model()->getEntityFromId(holeID));
    auto* board = dynamic_cast<CBoard*>(model()->getEntityFromId(ItemIdentifier(holeID)));
    IEntity* face = model()->getEntityFromId(FaceIdentifier(holeID));
    if (!hole || !board || !face)
        return;
    IContouringSetupForm::Parameters parameters;
    parameters.kind = IContouringSetupForm::HoleKind;
    parameters.length = 1.0;
    // For a hole the fields carry other measures than for an edge: thickness is the depth of the
    // hole, and depth is the smallest gap between the hole and the sides of its face.
    parameters.thickness = hole->getDepthVal();
    parameters.depth = clearanceOf(*hole, faceExtent(*board, *face, holeIsInEdge));
    parameters.fractional = fractional();
    parameters.holeInfo = {holeID, holeIsInEdge};
    parameters.previewLayout = m_window->getPreviewLayout();
    parameters.contouring = hole->contouring();
    form.init(parameters);
    m_window->enterPreviewMode();
    // The old form here is the holes form, not m_currentForm: this setup opens on top of the holes
    // setup, while the panel beneath both stays current.
    switchForm(getForm(eHolesForm), getForm(eContouringForm), true, true);
}

void ItemFormController::endContouringSetup(bool accepted)
{
    // The test fits hole contouring too, as the panel beneath the holes setup is still
    // m_currentForm while the contouring form is shown.
    if (!m_currentForm || m_currentForm != existingForm(eBoardDetailsForm))
        return;
    if (isShown(eContouringForm))
        endOneFormContouring(accepted);
    else if (isShown(eMultiEdgeContouringForm))
        endMultiEdgeContouring(accepted);
}

void ItemFormController::endOneFormContouring(bool accepted)
{
    // Both kinds use eContouringForm, so isShown cannot tell them apart; the kind stored by the
    // start does.
    auto* form = getCastedForm<IContouringSetupForm>(eContouringForm);
    if (form && form->getParameters().kind == IContouringSetupForm::HoleKind)
        endHoleContouring(accepted);
    else
        endEdgeContouring(accepted);
}

void ItemFormController::endHoleContouring(bool accepted)
{
    // The form is used unchecked because endOneFormContouring comes here only after finding it and
    // reading HoleKind from it.
    auto* form = getCastedForm<IContouringSetupForm>(eContouringForm);
    const IContouringSetupForm::Parameters parameters = form->getParameters();
    // A hole deleted while the setup ran ends it as a cancel.
    const bool holeExists = dynamic_cast<CHole*>(model()->getEntityFromId(parameters.holeInfo.hole)) != nullptr;
    if (accepted && holeExists) {
        auto generated = form->generateContouring();
        // A refusal returns before the preview mode is left, so the contouring form stays up with
        // the user's values.
        if (!generated.first) {
            prompt().warn(tr("Failure"), tr("Please check contouring values."));
            return;
        }
        // The holes form keeps a copy; its save writes it with the hole.
        if (auto* holes = getCastedForm<IHolesSetupForm>(eHolesForm))
            holes->onHoleContouringCreated(generated.second.get());
        // The pointer belongs to a local that is destroyed at the end of this block. A receiver
        // has to copy what it wants to keep, and a queued connection would deliver the pointer too
        // late.
        emit holeContouringCreated(generated.second.get());
    }
    // Cancel, a deleted hole and success all end here, going back to the holes form, where the
    // holes setup is still running.
    m_window->exitPreviewMode();
    switchForm(getForm(eContouringForm), getForm(eHolesForm), true, true);
}

void ItemFormController::endEdgeContouring(bool accepted)
{
    IBoardDetailsHandover* panel = nullptr;
    auto* form = acceptedOneEdgeSetup<IContouringSetupForm>(eContouringForm, accepted, panel);
    if (!form)
        return;
    // Both records are made first, so that either both reach the edge in one apply or neither.
    auto contouring = form->generateContouring();
    auto edging = form->generateEdging();
    if (!contouring.first || !edging.first) {
        prompt().warn(tr("Failure"), tr("Please check contouring values."));
        return;
    }
    // Both old records are taken out before the new ones go in, so that a refused apply can put
    // back the pair and not leave a new profile with an old band.
    std::unique_ptr<CContouring> oldContouring = panel->takeContouring();
    std::unique_ptr<CEdging> oldEdging = panel->takeEdging();
    panel->putContouring(std::move(contouring.second));
    panel->putEdging(std::move(edging.second));
    m_currentForm->VerifyAndApply();
    const bool applied = panel->isHandlerVerified();
    if (!applied) {
        panel->putContouring(std::move(oldContouring));
        panel->putEdging(std::move(oldEdging));
    }
    // Comes after the verdict was read and the old records were put back, and runs on both
    // outcomes so that the next apply starts with a fresh handler.
    panel->resetHandler();
    if (!applied) {
        prompt().warn(tr("Failure"), tr("Please check contouring values."));
        return;
    }
    leavePreviewSetup(eContouringForm);
}

void ItemFormController::endMultiEdgeContouring(bool accepted)
{
    CBoard* board = nullptr;
    auto* form = acceptedMultiEdgeSetup<IMultiEdgeContouringSetupForm>(eMultiEdgeContouringForm, accepted, board);
    if (!form)
        return;
    // Every edge's records first: one refused edge refuses the save, and nothing runs.
    auto nested = std::make_unique<CNestedCommands>();
    // Here the first refusal ends the loop, unlike the joinery end, which collects the errors. The
    // updates already pushed are discarded with the nested command.
    for (const MultiEdgeSlotData& slot : form->getParameters().edgeSlots) {
        auto contouring = form->generateContouring(slot.edgeIndex);
        auto edging = form->generateEdging(slot.edgeIndex);
        if (!contouring.first || !edging.first) {
            prompt().warn(tr("Failure"), tr("Please check contouring values."));
            return;
        }
        // The profile and the band are what the form gives; the joinery stays the edge's own.
        CUpdateBoardDetailsCommand* command = edgeUpdate(*board, slot.edgeIndex);
        copyOwn(command->m_contouring, contouring.second.get());
        copyOwn(command->m_edging, edging.second.get());
        nested->pushCommand(command);
    }
    // Each slot has given an update by now, including those whose values did not change, since
    // this loop skips none.
    executeMultiEdgeCommand(nested.release(), eMultiEdgeContouringForm);
}

// Holes.

void ItemFormController::startHolesSetup()
{
    startHolesSetup(AttributeIdentifier());
}

void ItemFormController::startHolesSetup(const AttributeIdentifier& holeID)
{
    // The panel turns to the setup: what is typed goes in first, or the user goes back to it.
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    IModel* current = model();
    if (!current)
        return;
    // An identifier of type eInvalidItem asks for a new hole on the current face of the current
    // board. Any other type names a hole to edit, and board and face are then taken from the
    // identifier, whatever is current.
    const bool existing = holeID.type != eInvalidItem;
    CBoard* board = existing ? dynamic_cast<CBoard*>(current->getEntityFromId(ItemIdentifier(holeID)))
                             : current->getCurrentBoard();
    IEntity* face = nullptr;
    if (board)
        face = existing ? current->getEntityFromId(FaceIdentifier(holeID)) : board->getCurrentFaceType();
    if (!board || !face)
        return;
    FaceIdentifier faceID;
    if (!EntityGraphOperations::buildIdentifier(*face, faceID))
        return;
    const bool inEdge = face->getType() == eEdge;
    // An edge gets its index from the board. Another face uses the last id of its identifier, so
    // ids 4, 7, 2 give 2, and an empty list gives -1, which ends the start below.
    const int faceIndex = inEdge ? board->getEdgeIndex(static_cast<CEdge*>(face))
                                 : (faceID.ids.empty() ? -1 : faceID.ids.back());
    if (faceIndex == -1)
        return;
    auto& form = requiredSetupForm<IHolesSetupForm>(eHolesForm, "The holes tool");
    // The hole stays null for a new hole, and also when an identifier was given but no hole is
    // found for it.
    CHole* hole = existing ? dynamic_cast<CHole*>(current->getEntityFromId(holeID)) : nullptr;
    form.init({fractional(), inEdge, faceIndex, faceID, m_window->getHolePreview(), hole, holeID});
    m_window->enterHolePreviewMode();
    showSetup(getForm(eHolesForm));
    // Sent once the form is on the dock; endHolesSetup sends the matching false.
    emit holeSetupToggled(true);
}

void ItemFormController::endHolesSetup()
{
    // existingForm is used so that ending a setup that was never started does not make the form.
    auto* form = dynamic_cast<IHolesSetupForm*>(existingForm(eHolesForm));
    if (!form || !isShown(eHolesForm))
        return;
    m_window->exitHolePreviewMode();
    leaveSetup(eHolesForm);
    // A valid identifier in the form's parameters means that an existing hole was being edited.
    // Receivers hear of that before they hear that the setup is off.
    if (form->getParameters().holeIdentifier.type != eInvalidItem)
        emit holeEditingFinished();
    emit holeSetupToggled(false);
}

// Shape.

void ItemFormController::startShapeSetup()
{
    // The panel turns to the setup: what is typed goes in first, or the user goes back to it.
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    CBoard* board = model() ? model()->getCurrentBoard() : nullptr;
    if (!board)
        return;
    if (board->isSlanted()) {
        prompt().inform(tr("Warning"), tr("Can't enter shape mode because the board is slanted."));
        return;
    }
    // Asked for before the edit mode is switched on, so a missing form stops the program with the
    // mode still untouched.
    auto& form = requiredSetupForm<IShapeSetupForm>(eShapeForm, "The shape tool");
    switchSurfaceEditMode(true);
    // The view makes its editor as it enters surface-edit mode.
    OgreContourEditor* editor = m_window->getTopLeftContourEditor();
    // The mode was already switched on to get the editor, so it has to be taken back before giving
    // up.
    if (!editor) {
        switchSurfaceEditMode(false);
        prompt().inform(tr("Warning"), tr("The board's outline cannot be edited: no 3D view shows the board."));
        return;
    }
    form.init({fractional(), editor});
    showSetup(getForm(eShapeForm));
    emit shapeSetupToggled(true);
}

void ItemFormController::endShapeSetup()
{
    auto* form = dynamic_cast<IShapeSetupForm*>(existingForm(eShapeForm));
    if (!form || !isShown(eShapeForm))
        return;
    // Clears the board's current edge and surface, so that what was picked during shaping is not
    // still current once the panel is back.
    if (CBoard* board = model()->getCurrentBoard()) {
        board->edges().setCurrentId(-1);
        board->surfaces().setCurrentId(-1);
    }
    // Joining no command would still add an (empty) undo step.
    const int executed = form->getExecutedCommandCount();
    // The join counts back from the latest command, so it has to run before another command is
    // executed here. Four edits made in the setup become one undo step.
    if (executed != IShapeSetupForm::kNone && executed > 0)
        CController::getController()->joinLastNCommands(executed);
    // The dock first: leaving the mode destroys the editor, and the form then reports again.
    leaveSetup(eShapeForm);
    switchSurfaceEditMode(false);
    emit shapeSetupToggled(false);
}

void ItemFormController::manualChangeOfContour(int point, int field, double value)
{
    // The editor is asked for only while the shape form is shown; otherwise null leads to the
    // failure signal.
    OgreContourEditor* editor = isShown(eShapeForm) ? m_window->getTopLeftContourEditor() : nullptr;
    if (!editor) {
        // Without a running shape setup the typed value goes nowhere: the sheet shows its old one.
        emit movePointManuallyFails(point, field, value);
        return;
    }
    // This runs for each typed value, and the unique connection keeps the failure from being
    // passed on several times. It is made before the move, so that a refusal during the move is
    // already passed on.
    connect(editor, &OgreContourEditor::movePointManuallyFails, this, &ItemFormController::movePointManuallyFails,
            Qt::UniqueConnection);
    editor->movePointManually(point, field, value);
}

// Through a command that is neither undone nor redone; only a change of the mode runs it.
void ItemFormController::switchSurfaceEditMode(bool on)
{
    const CProject* project = model()->getCurrentProject();
    if (!project || ProjectEditModes::of(*project).surfaceEditMode == on)
        return;
    ICommand* command = CSwitchOnOffEditSurfaceCommand::create(on);
    // Both flags have to be set before the command is executed. Otherwise entering or leaving the
    // mode could become an undo step of its own among the user's edits.
    command->setUndoable(false);
    command->setRedoable(false);
    std::list<std::string> messages;
    GET_CONTROLLER()->executeCommand(command, &messages);
}

// Rotation.

void ItemFormController::startRotationSetup(int cornerID)
{
    // The panel turns to the setup: what is typed goes in first, or the user goes back to it.
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    auto& form = requiredSetupForm<IRotationSetupForm>(eRotationForm, "The rotation tool");
    // Selection stays off until endRotationSetup turns it on again, so each way out of this setup
    // has to go through that method.
    m_window->setSelectionEnabled(false);
    if (m_dock) {
        // The dock's title follows one form at a time. The earlier link is cut first, so that only
        // the rotation form's title changes reach the dock.
        disconnect(m_titleLink);
        m_titleLink = connect(getForm(eRotationForm), &QWidget::windowTitleChanged, m_dock.data(),
                              &QWidget::setWindowTitle);
    }
    form.setPivotCorner(cornerID);
    showSetup(getForm(eRotationForm));
}

void ItemFormController::endRotationSetup()
{
    // The test also keeps a stray call from turning selection back on while another setup, such as
    // resizing, has it switched off.
    if (!isShown(eRotationForm))
        return;
    m_window->setSelectionEnabled(true);
    disconnect(m_titleLink);
    leaveSetup(eRotationForm);
}

// Resizing and adding space.

void ItemFormController::startResizingSetup()
{
    startResizeForm(IResizeSetupForm::Resize);
}

void ItemFormController::startAddingSpaceSetup()
{
    startResizeForm(IResizeSetupForm::AddSpace);
}

void ItemFormController::startResizeForm(int mode)
{
    // The panel turns to the setup: what is typed goes in first, or the user goes back to it.
    if (!TypedTextBeforeSwitch::mayGoOn())
        return;
    auto& form = requiredSetupForm<IResizeSetupForm>(eResizeForm, "The resize tool");
    CProject* project = model() ? model()->getCurrentProject() : nullptr;
    if (!project)
        return;
    IResizeSetupForm::Parameters parameters;
    parameters.mode = static_cast<IResizeSetupForm::Mode>(mode);
    parameters.fractional = fractional();
    const geometry::Vec3 size = project->getProjectDimension();
    // The form takes the sizes in the order y, x, z: a project of x 600, y 720, z 300 is passed as
    // 720, 600, 300.
    parameters.dimensions[0] = size.y;
    parameters.dimensions[1] = size.x;
    parameters.dimensions[2] = size.z;
    int id = -1;
    parameters.assembly = project->getCurrentAssembly(id);
    // Noted before the view is toggled and the form is filled, so that commands run from here on
    // have this id or a later one and are found by endResizingSetup.
    m_resizeFirstCommandId = ICommand::nextCommandId();
    if (mode == IResizeSetupForm::Resize)
        m_window->toggleShrinkStretch(true);
    else
        m_window->toggleShrinkStretchAndBatchMove();
    form.init(parameters);
    m_window->setSelectionEnabled(false);
    showSetup(getForm(eResizeForm));
}

void ItemFormController::endResizingSetup()
{
    if (!isShown(eResizeForm))
        return;
    m_window->setSelectionEnabled(true);
    m_window->toggleShrinkStretch(false);
    CController* controller = CController::getController();
    // If the first id was 41 and commands 41, 42 and 43 left undo entries, the count is 3 and they
    // become one step. A single entry is already one step, and with none there is nothing to join.
    const int steps = controller->undoEntriesFrom(m_resizeFirstCommandId);
    if (steps > 1)
        controller->joinLastNCommands(steps);
    leaveSetup(eResizeForm);
}
