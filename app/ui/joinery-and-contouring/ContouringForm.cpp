/*
 * Runs the contour panel: it fills the profile and band edging pages from the parameters given to
 * init, turns the shown page back into records and draws them on the preview board. The stack's
 * current index is the working state and is compared directly with tab IDs, so page order,
 * captions and the TabID enum must agree. Choosing a tab loads defaults into its page, judges it,
 * then redraws. The preview and the generate methods read the page through the same two create
 * methods, so what is drawn and what is saved follow the same rules.
 */
#include "ContouringForm.h"

#include "ContouringBandEdgingSetupPage.h"
#include "ContouringDefaults.h"
#include "ContouringProfileSetupPage.h"

#include "Board.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IModel.h"
#include "Model/eContouringType.h"
#include "Scene/GraphicsHolder.h"
#include "Scene/HoleWallPreview.h"
#include "Scene/PreviewLayout.h"
#include "Scene/ViewRoutines.h"
#include "Widgets/TabBar.h"
#include "commands/CController.h"
#include "ui/dockable-tool-panel/Messaging.h"

#include <QStackedWidget>

#include <cmath>

namespace {
// In TabID order, one caption for each value below TabCount.
const char* const kTabCaptions[] = {"None", "Round Over", "Cove", "Chamfer", "V Groove", "Bull Nose", "Roman",
                                    "Band Edging"};
const char* const kDeformedMessage = "Action cannot be applied because contour would be deformed.";
const Ogre::ColourValue kSelectionColor(0.0f, 1.0f, 0.0f, 1.0f);
// A stored length closer to zero than this stands for the whole edge.
constexpr double kWholeEdge = 1e-6;

IModel* currentModel()
{
    return CController::getController()->accessModel();
}
} // namespace

ContouringForm::ContouringForm(QWidget* parent)
    : SetupPanelForm(parent)
{
    setupUserInterface();
    connect(m_tabBar, &TabBar::tabSelected, this, &ContouringForm::onContouringTypeChanged);
}

void ContouringForm::setupUserInterface()
{
    // Profile tabs 1 to 6 are also the contouring types, so one loop makes their pages; Band
    // Edging has a page class of its own.
    for (int tab = RoundOverTab; tab <= RomanTab; ++tab)
        m_pages[tab] = new ContouringProfileSetupPage(mapTabIDToContouringType(tab));
    m_band = new ContouringBandEdgingSetupPage;
    m_pages[BandEdgingTab] = m_band;
    build({QStringLiteral("ContouringForm"), tr("Contour"), QStringLiteral("contouringSettingsStackedWidget"),
           QStringLiteral(":/styles/contouring-form"), {m_pages.begin() + RoundOverTab, m_pages.end()},
           tabCaptions()});
}

std::vector<QString> ContouringForm::tabCaptions()
{
    std::vector<QString> captions;
    for (const char* caption : kTabCaptions)
        captions.push_back(QString::fromLatin1(caption));
    return captions;
}

QString ContouringForm::getMessageGroup() const
{
    return QStringLiteral("ContouringForm");
}

int ContouringForm::getSelectedContouringType() const
{
    return mapTabIDToContouringType(getSelectedTab());
}

// Null for None, which has no page, and for an index outside the tabs; callers use the null to
// mean "no profile page".
AbstractContouringSetupPage* ContouringForm::page(int tabID) const
{
    return tabID > NoneTab && tabID < TabCount ? m_pages[tabID] : nullptr;
}

// None and Band Edging both give eContouringNone: BandEdgingTab is 7, past RomanTab, so it carries
// no profile.
int ContouringForm::mapTabIDToContouringType(int tabID)
{
    return tabID >= RoundOverTab && tabID <= RomanTab ? tabID : eContouringNone;
}

// A kind without a tab gives -1, which setContouring takes as the sign to keep the record
// untouched.
int ContouringForm::mapContouringTypeToTabID(int type)
{
    return type >= eContouringNone && type <= eContouringRoman ? type : -1;
}

// Reused for each edge or hole, so every flag left by the previous one is reset before the pages
// are filled.
void ContouringForm::init(const Parameters& parameters)
{
    m_parameters = parameters;
    const bool edge = parameters.kind == EdgeKind;
    m_tabBar->setTabVisible(BandEdgingTab, edge);
    m_pageValid = true;
    m_previewValid = true;
    m_storedProfileTab = -1;
    m_untabbed = false;
    for (int tab = RoundOverTab; tab < TabCount; ++tab)
        m_pages[tab]->resetUI();
    // Before the loop below, because the pages label their side switch from m_previewBoard.
    setupView();
    // The representation first, so that the totals are shown in it.
    for (int tab = RoundOverTab; tab < TabCount; ++tab) {
        AbstractContouringSetupPage* page = m_pages[tab];
        page->updateUIForBoard(m_previewBoard);
        page->setValueRepresentation(parameters.fractional);
        page->setTotalLength(parameters.length);
        page->setTotalThickness(parameters.thickness);
        page->setTotalDepth(parameters.depth);
        // After setTotalLength, because for a hole it replaces the total shown there with an
        // infinity sign.
        page->enableHorizontalParameters(edge);
    }
    // Starting from None gives setContouring and setEdging a known current tab.
    m_tabBar->selectTab(NoneTab);
    onContouringTypeChanged(NoneTab);
    // The profile goes before the edging: setEdging reads the current tab to remember which
    // profile was loaded.
    setContouring(parameters.contouring);
    setEdging(parameters.edging);
    eraseAllMessages();
    refreshSaveButton();
    adjustSize();
}

void ContouringForm::setupView()
{
    m_previewBoard = previewCurrentBoard(m_parameters.previewLayout);
    updateSelection();
}

// There is one edge here, so its depth serves both as the rounding depth and as the Roman depth.
CContouring ContouringForm::defaultContouring(int type) const
{
    const double depth = m_parameters.depth;
    return ContouringDefaults::contouring(
        type, m_parameters.length,
        ContouringDefaults::dimensions(type, m_parameters.thickness, depth, depth, m_parameters.fractional));
}

void ContouringForm::onContouringTypeChanged(int tabID)
{
    // Choosing the tab already shown changes nothing, so typed values and an untabbed stored
    // profile survive it.
    if (tabID < 0 || tabID == m_stack->currentIndex())
        return;
    eraseAllMessages();
    showPage(tabID);
    m_untabbed = false;
    AbstractContouringSetupPage* current = page(tabID);
    const bool stored = tabID == m_storedProfileTab;
    // Good for one tab change. If another tab is picked first, coming back to the profile's tab
    // loads the defaults.
    m_storedProfileTab = -1;
    // The page is being filled by code, and whoever fills it does the judging and the redraw
    // afterwards.
    if (current && current->isManuallyUpdated())
        return;
    if (tabID == BandEdgingTab) {
        m_pageValid = m_band->hasValidConfiguration();
    } else if (current) {
        if (!stored) {
            // The bracket keeps the section's check silent while the boxes are set one by one;
            // half-filled values would break the sum rules and raise messages.
            current->startManualUpdate();
            current->updateUIFromContouring(defaultContouring(mapTabIDToContouringType(tabID)));
            current->endManualUpdate();
        }
        // The silent fill reported no Save state, so it is asked for here.
        m_pageValid = current->otherGroupsValid();
    } else {
        m_pageValid = true;
    }
    updatePreview();
    // Needed although updatePreview also refreshes the button: that method returns early without a
    // preview board or for another kind.
    refreshSaveButton();
}

// Loads the stored profile, or a record of type None when there is none, and opens the tab that
// shows it.
void ContouringForm::setContouring(const CContouring* contouring)
{
    if (contouring) {
        m_working = *contouring;
    } else {
        m_working = defaultContouring(eContouringNone);
    }
    const int tab = mapContouringTypeToTabID(m_working.getContouringType());
    m_untabbed = tab < 0;
    // m_working now holds the record for generateContouring to hand back; no page could show it.
    if (m_untabbed)
        return;
    // A stored length of 0 on an 800 long edge becomes 800, so m_working carries a real length.
    if (std::abs(m_working.getLenght()) < kWholeEdge)
        m_working.setLenght(m_parameters.length);
    m_tabBar->selectTab(tab);
    showPage(tab);
    if (AbstractContouringSetupPage* target = page(tab)) {
        target->startManualUpdate();
        target->updateUIFromContouring(m_working);
        target->endManualUpdate();
        m_pageValid = target->otherGroupsValid();
    }
    updatePreview();
}

// Opens Band Edging over whatever setContouring showed. Material 0 means no band, and holes take
// none.
void ContouringForm::setEdging(const CEdging* edging)
{
    if (!edging || edging->getMaterialId() == 0 || m_parameters.kind != EdgeKind)
        return;
    const int profileTab = m_stack->currentIndex();
    // Remembers the tab only if it has a page; from None there is no stored profile to return to.
    m_storedProfileTab = page(profileTab) ? profileTab : -1;
    m_tabBar->selectTab(BandEdgingTab);
    showPage(BandEdgingTab);
    m_band->updateUIFromEdging(*edging);
    m_pageValid = m_band->hasValidConfiguration();
    updatePreview();
}

// Gives the shown profile, or an empty record on None and Band Edging. On a refusal it returns
// false, sets the message and leaves the caller's record as it was.
bool ContouringForm::createContouringFromUI(CContouring& contouring, QString& message) const
{
    const int tab = m_stack->currentIndex();
    AbstractContouringSetupPage* current = tab == BandEdgingTab ? nullptr : page(tab);
    if (!current) {
        contouring = CContouring();
        return true;
    }
    // The page writes into its record before it checks it, so a local one takes the values until
    // they pass.
    CContouring made;
    made.setContouringType(mapTabIDToContouringType(tab));
    made.setContouringMachine(0);
    if (!current->createContouringFromUI(made, message))
        return false;
    contouring = made;
    return true;
}

// The same contract for the band. Tabs other than Band Edging give an empty record, so one save
// carries a profile or a band, not both.
bool ContouringForm::createEdgingFromUI(CEdging& edging, QString& message) const
{
    if (m_stack->currentIndex() != BandEdgingTab) {
        edging = CEdging();
        return true;
    }
    CEdging made;
    if (!m_band->createEdgingFromUI(made, message))
        return false;
    edging = made;
    return true;
}

// The flag tells whether the page was accepted. False with null is a refusal, true with null means
// "no profile", and true with a record is the profile to save.
std::pair<bool, std::unique_ptr<CContouring>> ContouringForm::generateContouring()
{
    // The stored profile is handed back unchanged as long as None stays selected. Picking a tab
    // clears m_untabbed, and a later return to None then means no profile.
    if (m_untabbed && getSelectedTab() == NoneTab)
        return {true, std::make_unique<CContouring>(m_working)};
    auto contouring = std::make_unique<CContouring>();
    QString message;
    if (!createContouringFromUI(*contouring, message))
        return {false, nullptr};
    if (contouring->getContouringType() == eContouringNone)
        return {true, nullptr};
    return {true, std::move(contouring)};
}

// Reads like generateContouring: false is a refusal, true with null means no band, which material
// 0 stands for.
std::pair<bool, std::unique_ptr<CEdging>> ContouringForm::generateEdging()
{
    auto edging = std::make_unique<CEdging>();
    QString message;
    if (!createEdgingFromUI(*edging, message))
        return {false, nullptr};
    if (edging->getMaterialId() == 0)
        return {true, nullptr};
    return {true, std::move(edging)};
}

void ContouringForm::updatePreview()
{
    if (!m_previewBoard || !m_parameters.previewLayout)
        return;
    if (m_parameters.kind == EdgeKind)
        updateEdgeContouring();
    else if (m_parameters.kind == HoleKind)
        updateHoleContouring();
    else
        return;
    m_previewBoard->update(render::Object::Geometry);
    updateSelection();
    m_parameters.previewLayout->updateAllViews();
    refreshSaveButton();
}

// Draws profile and band on the preview board. Each early return leaves the last drawing and
// m_previewValid as they were.
void ContouringForm::updateEdgeContouring()
{
    if (m_parameters.edgeIndex == -1)
        return;
    CContouring contouring = m_working;
    QString message;
    if (!createContouringFromUI(contouring, message))
        return;
    CEdging edging;
    // The result is not needed: a refused band leaves edging empty, and an empty one is passed on
    // below as null.
    createEdgingFromUI(edging, message);
    if (!CModelVerificationRoutines::checkContouringWithinBoard(&contouring, m_parameters.length, message))
        return;
    // The model's edge supplies the identifier and index; the drawing goes to m_previewBoard.
    IModel* model = currentModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    CEdge* edge = board ? board->getEdgeByIndex(m_parameters.edgeIndex) : nullptr;
    if (!edge)
        return;
    FaceIdentifier face;
    edge->getIdentifier(&face);
    GraphicsHolder& holder = m_parameters.previewLayout->graphicsHolder();
    if (contouring.getContouringType() != eContouringNone) {
        ViewRoutines::UpdateContouring(face, m_previewBoard, &contouring, nullptr, &holder);
    } else {
        // Going back to None has to take the previously drawn profile off the edge.
        m_previewBoard->setEdge(edge->getIndex(), eContouringNone, nullptr, 0, nullptr, 0, nullptr, 0, false, false);
    }
    ViewRoutines::UpdateEdging(face, edging.getMaterialId() != 0 ? &edging : nullptr, board, m_previewBoard, &holder);
    // A deforming profile would be saved deformed: Save waits for a preview that is not.
    m_previewValid = m_previewBoard->validEdges();
    if (!m_previewValid)
        CController::getController()->prompt().warn(tr("Warning"), tr(kDeformedMessage));
}

void ContouringForm::updateHoleContouring()
{
    CContouring contouring = m_working;
    QString message;
    // On a refusal contouring keeps its copy of m_working, and that is what gets drawn.
    createContouringFromUI(contouring, message);
    HoleWallPreview::draw(m_parameters.previewLayout->graphicsHolder(), *m_previewBoard, m_parameters.holeInfo.hole,
                          m_parameters.holeInfo.inEdge, &contouring);
}

// Sets the state of every edge, not just the chosen one, so an earlier highlight goes out. With
// index -1 none is lit.
void ContouringForm::updateSelection()
{
    if (!m_previewBoard || m_parameters.kind != EdgeKind)
        return;
    const int edges = static_cast<int>(m_previewBoard->outline().edges.size());
    for (int index = 0; index < edges; ++index)
        m_previewBoard->selectEdge(index, index == m_parameters.edgeIndex, kSelectionColor);
}

void ContouringForm::onShowMessage(const QString& message)
{
    if (message.isEmpty())
        return;
    // The sections send a failing rule's message again on each change; erasing first keeps it from
    // being listed twice.
    eraseMessage(message);
    writeMessage(Messaging::Error, message);
}

void ContouringForm::releasePreview()
{
    if (m_parameters.previewLayout)
        m_parameters.previewLayout->clearPreview();
}

void ContouringForm::forceCancel()
{
    onCancel();
}
