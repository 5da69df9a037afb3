/*
 * Drives contouring of several edges from one panel. init hands every slot record to all pages,
 * notes which edges already carry a band and starts on the None tab. Choosing a tab fills its page
 * with defaults, and updatePreview then builds a record per edge from the current page, checks it
 * and draws it. The generate methods build records the same way when the caller asks for results,
 * so preview and result come from the same page values. Saving depends on both m_pageValid and
 * m_previewValid.
 */
#include "MultiEdgeContouringForm.h"

#include "ContouringDefaults.h"
#include "ContouringForm.h"
#include "ContouringProfileSetupPage.h"
#include "MultiEdgeContouringBandEdgingSetupPage.h"
#include "MultiEdgeContouringSetupPage.h"

#include "Board.h"
#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IModel.h"
#include "Model/eContouringType.h"
#include "Scene/GraphicsHolder.h"
#include "Scene/PreviewLayout.h"
#include "Scene/ViewRoutines.h"
#include "Widgets/TabBar.h"
#include "commands/CController.h"
#include "ui/dockable-tool-panel/Messaging.h"

#include <QStackedWidget>

namespace {
const char* const kDeformedMessage = "Action cannot be applied because contour would be deformed.";
const char* const kCappedMessage =
    "The profile goes on the first four of the selected edges; the others keep theirs.";
} // namespace

MultiEdgeContouringForm::MultiEdgeContouringForm(QWidget* parent)
    : SetupPanelForm(parent)
{
    setupUserInterface();
    connect(m_tabBar, &TabBar::tabSelected, this, &MultiEdgeContouringForm::onContouringTypeChanged);
}

void MultiEdgeContouringForm::setupUserInterface()
{
    // The entry for NoneTab stays null, which is why page() returns null for it and the range
    // given to build starts at RoundOverTab.
    for (int tab = RoundOverTab; tab <= RomanTab; ++tab)
        m_pages[tab] = new MultiEdgeContouringSetupPage(
            new ContouringProfileSetupPage(ContouringForm::mapTabIDToContouringType(tab)));
    m_band = new MultiEdgeContouringBandEdgingSetupPage;
    m_pages[BandEdgingTab] = m_band;
    build({QStringLiteral("MultiEdgeContouringForm"), tr("Contour"), QStringLiteral("contouringSettingsStackedWidget"),
           QStringLiteral(":/styles/multi-edge-contouring-form"), {m_pages.begin() + RoundOverTab, m_pages.end()},
           ContouringForm::tabCaptions()});
}

QString MultiEdgeContouringForm::getMessageGroup() const
{
    return QStringLiteral("MultiEdgeContouringForm");
}

int MultiEdgeContouringForm::getSelectedContouringType() const
{
    return ContouringForm::mapTabIDToContouringType(getSelectedTab());
}

AbstractMultiEdgeContouringSetupPage* MultiEdgeContouringForm::page(int tabID) const
{
    return tabID > NoneTab && tabID < TabCount ? m_pages[tabID] : nullptr;
}

void MultiEdgeContouringForm::init(const Parameters& parameters)
{
    // The pages let go of the slot records before they are replaced.
    for (int tab = RoundOverTab; tab < TabCount; ++tab) {
        m_pages[tab]->resetUI();
        m_pages[tab]->setValueRepresentation(parameters.fractional);
    }
    // Both flags may still be false from the previous selection, so they start again as true.
    m_pageValid = true;
    m_previewValid = true;
    // Pages receive the address of the record held by m_slots, not a copy, so each slot has one
    // record that all tabs look at.
    m_slots.assign(parameters, [this](AbstractMultiEdgeSetupPage::Slot slot, MultiEdgeSlotData& data) {
        for (int tab = RoundOverTab; tab < TabCount; ++tab)
            m_pages[tab]->initSlot(slot, &data);
    });
    m_slots.setupView();
    // Seeded from the model, not with false: an edge that already has a band must be redrawn
    // without it on the first pass that finds no band chosen.
    m_bandShown.clear();
    IModel* model = CController::getController()->accessModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    for (const MultiEdgeSlotData& data : m_slots.parameters().edgeSlots) {
        CEdge* edge = board ? board->getEdgeByIndex(data.edgeIndex) : nullptr;
        const CEdging* band = edge ? edge->getEdging(false) : nullptr;
        m_bandShown[data.edgeIndex] = band && band->getMaterialId() != 0;
    }
    for (int tab = RoundOverTab; tab < TabCount; ++tab) {
        m_pages[tab]->updateUIForBoard(m_slots.previewBoard());
        m_pages[tab]->setTotalThickness(parameters.thickness);
    }
    m_tabBar->selectTab(NoneTab);
    onContouringTypeChanged(NoneTab);
    onShowMessage(QString());
    refreshSaveButton();
    adjustSize();
}

void MultiEdgeContouringForm::onContouringTypeChanged(int tabID)
{
    // Choosing the tab already shown does nothing; otherwise the defaults below would overwrite
    // what was typed there.
    if (tabID < 0 || tabID >= TabCount || tabID == m_stack->currentIndex())
        return;
    showPage(tabID);
    AbstractMultiEdgeContouringSetupPage* current = page(tabID);
    if (current && current->isManuallyUpdated())
        return;
    const int type = ContouringForm::mapTabIDToContouringType(tabID);
    const Parameters& parameters = m_slots.parameters();
    if (current && type != eContouringNone) {
        // Each slot gets its own defaults, since edges may differ in length and depth although
        // they share the board's thickness.
        for (const MultiEdgeSlotData& data : parameters.edgeSlots) {
            // A rounding's radius comes from the thickness alone, the Roman steps from each edge's depth.
            const CContouring shown = ContouringDefaults::contouring(
                type, data.edgeLength,
                ContouringDefaults::dimensions(type, parameters.thickness, -1.0, data.availableDepth,
                                               parameters.fractional));
            // The bracket marks the page as being filled by code, so that isManuallyUpdated() is
            // true while its values change.
            current->startManualUpdate();
            current->updateUIFromContouring(m_slots.slotOf(data.edgeIndex), shown);
            current->endManualUpdate();
        }
    }
    // The band page is judged by its picker, the profile pages by their groups; with no page there
    // is nothing that could be invalid.
    if (tabID == BandEdgingTab)
        m_pageValid = m_band->hasValidConfiguration();
    else
        m_pageValid = !current || current->otherGroupsValid();
    updatePreview();
    // updatePreview can return before its own refresh, for example without a preview board or on a
    // refused edge, so the new m_pageValid is applied here too.
    refreshSaveButton();
}

bool MultiEdgeContouringForm::createContouringFromUI(int edgeIndex, CContouring& contouring, QString& message) const
{
    AbstractMultiEdgeContouringSetupPage* current = page(m_stack->currentIndex());
    const MultiEdgeSlotData* data = m_slots.dataOf(edgeIndex);
    // The None tab, or an edge without a slot, counts as success with an empty record: there is
    // nothing to refuse.
    if (!current || !data) {
        contouring = CContouring();
        return true;
    }
    // Filled apart from the caller's record, which is overwritten only on success and stays as it
    // was when the page refuses.
    CContouring made;
    made.setContouringType(getSelectedContouringType());
    made.setContouringMachine(0);
    double edgeLength = 0.0;
    if (!current->createContouringFromUI(m_slots.slotOf(edgeIndex), made, edgeLength, message))
        return false;
    contouring = made;
    return true;
}

bool MultiEdgeContouringForm::createEdgingFromUI(int edgeIndex, CEdging& edging, QString& message) const
{
    AbstractMultiEdgeContouringSetupPage* current = page(m_stack->currentIndex());
    const MultiEdgeSlotData* data = m_slots.dataOf(edgeIndex);
    if (!current || !data) {
        edging = CEdging();
        return true;
    }
    // As with the profile, a refusal leaves the caller's edging untouched.
    CEdging made;
    double edgeLength = 0.0;
    if (!current->createEdgingFromUI(m_slots.slotOf(edgeIndex), made, edgeLength, message))
        return false;
    edging = made;
    return true;
}

// The pair has three outcomes: false with null when the page refuses, true with null when the edge
// is to have no profile, and true with a record otherwise. A caller must test the flag before
// reading null as "none".
std::pair<bool, std::unique_ptr<CContouring>> MultiEdgeContouringForm::generateContouring(int edgeIndex)
{
    auto contouring = std::make_unique<CContouring>();
    QString message;
    if (!createContouringFromUI(edgeIndex, *contouring, message))
        return {false, nullptr};
    if (contouring->getContouringType() == eContouringNone)
        return {true, nullptr};
    return {true, std::move(contouring)};
}

std::pair<bool, std::unique_ptr<CEdging>> MultiEdgeContouringForm::generateEdging(int edgeIndex)
{
    auto edging = std::make_unique<CEdging>();
    QString message;
    if (!createEdgingFromUI(edgeIndex, *edging, message))
        return {false, nullptr};
    // Material id 0 stands for no band, so an accepted record with it is reported as true with
    // null.
    if (edging->getMaterialId() == 0)
        return {true, nullptr};
    return {true, std::move(edging)};
}

void MultiEdgeContouringForm::updatePreview()
{
    const Parameters& parameters = m_slots.parameters();
    render::Board* previewBoard = m_slots.previewBoard();
    IModel* model = CController::getController()->accessModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    // Before init has given a preview, or with no current board, there is nothing to draw on.
    if (!previewBoard || !parameters.previewLayout || !board)
        return;
    GraphicsHolder& holder = parameters.previewLayout->graphicsHolder();
    for (const MultiEdgeSlotData& data : parameters.edgeSlots) {
        CContouring contouring;
        QString message;
        // A refused edge ends the pass: its page tells why.
        if (!createContouringFromUI(data.edgeIndex, contouring, message))
            return;
        CEdging edging;
        // The answer is not tested: on refusal edging remains as constructed, and the pass goes on
        // with that.
        createEdgingFromUI(data.edgeIndex, edging, message);
        if (!CModelVerificationRoutines::checkContouringWithinBoard(&contouring, data.edgeLength, message))
            return;
        CEdge* edge = board->getEdgeByIndex(data.edgeIndex);
        if (!edge)
            continue;
        FaceIdentifier face;
        edge->getIdentifier(&face);
        // An edge without a profile must be set back explicitly, or the drawing of the previous
        // tab would remain on it.
        if (contouring.getContouringType() != eContouringNone)
            ViewRoutines::UpdateContouring(face, previewBoard, &contouring, nullptr, &holder);
        else
            previewBoard->setEdge(edge->getIndex(), eContouringNone, nullptr, 0, nullptr, 0, nullptr, 0, false, false);
        const bool band = edging.getMaterialId() != 0;
        // Redrawn if there is a band now or the last pass showed one. Going from band to none
        // gives false and true, so the band is removed once; the next pass gives false and false
        // and skips the edge.
        if (band || m_bandShown[data.edgeIndex])
            ViewRoutines::UpdateEdging(face, band ? &edging : nullptr, board, previewBoard, &holder);
        m_bandShown[data.edgeIndex] = band;
    }
    // Once for all edges: one warning however many deform. A deforming profile would be saved
    // deformed, so Save waits for a preview that is not.
    m_previewValid = previewBoard->validEdges();
    if (!m_previewValid)
        CController::getController()->prompt().warn(tr("Warning"), tr(kDeformedMessage));
    previewBoard->update(render::Object::Geometry);
    m_slots.updateSelection();
    parameters.previewLayout->updateAllViews();
    refreshSaveButton();
}

void MultiEdgeContouringForm::onShowMessage(const QString& message)
{
    if (message.isEmpty()) {
        eraseAllMessages();
        // Clearing also wipes the note about capped edges, which holds for the whole selection, so
        // it is written again.
        if (m_slots.capped())
            writeMessage(Messaging::Warning, tr(kCappedMessage));
        return;
    }
    // Each edge's line once, however often its rule fails.
    eraseMessage(message);
    writeMessage(Messaging::Error, message);
}

void MultiEdgeContouringForm::releasePreview()
{
    m_slots.releaseView();
}

void MultiEdgeContouringForm::forceCancel()
{
    onCancel();
}
