/*
 * Drives joinery on several edges from one panel. init hands each slot record to all pages and
 * starts on the None tab; choosing a tab fills its page with defaults for each edge and redraws.
 * Both the preview and generateJoinery go through createAndVerifyJoineryFromUI, which has the page
 * build a record and then checks it against the board, so an edge refused in one is refused in the
 * other. The preview collects the errors of all edges instead of stopping at the first.
 */
#include "MultiEdgeJoineryForm.h"

#include "JoineryDadoSetupPage.h"
#include "JoineryDefaults.h"
#include "JoineryForm.h"
#include "JoineryMiterSetupPage.h"
#include "JoineryPreview.h"
#include "JoineryRabbetSetupPage.h"
#include "JoineryRecords.h"
#include "JoineryTenonSetupPage.h"
#include "JoineryTongueSetupPage.h"
#include "MultiEdgeJoinerySetupPage.h"
#include "SideSwitch.h"

#include "Board.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CJoinery.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IModel.h"
#include "Model/eJoineryType.h"
#include "Scene/PreviewLayout.h"
#include "Widgets/TabBar.h"
#include "commands/CController.h"
#include "ui/dockable-tool-panel/Messaging.h"

#include <QStackedWidget>
#include <QStringList>


namespace {
const char* const kCappedMessage = "Joinery goes on the first four of the selected edges; the others keep theirs.";

IModel* currentModel()
{
    return CController::getController()->accessModel();
}
} // namespace

MultiEdgeJoineryForm::MultiEdgeJoineryForm(QWidget* parent)
    : SetupPanelForm(parent)
{
    setupUserInterface();
    connect(m_tabBar, &TabBar::tabSelected, this, &MultiEdgeJoineryForm::onJoineryTypeChanged);
}

void MultiEdgeJoineryForm::setupUserInterface()
{
    // Pages are stored by tab id and NoneTab keeps its null entry, so page() gives null when no
    // joinery is chosen.
    m_pages[TenonTab] = new MultiEdgeJoinerySetupPage(new JoineryTenonSetupPage);
    m_pages[TongueTab] = new MultiEdgeJoinerySetupPage(new JoineryTongueSetupPage);
    m_pages[MiterTab] = new MultiEdgeJoinerySetupPage(new JoineryMiterSetupPage);
    m_pages[DadoTab] = new MultiEdgeJoinerySetupPage(new JoineryDadoSetupPage);
    m_pages[RabbetTab] = new MultiEdgeJoinerySetupPage(new JoineryRabbetSetupPage);
    build({QStringLiteral("MultiEdgeJoineryForm"), tr("Joinery"), QStringLiteral("joinerySettingsStackedWidget"),
           QStringLiteral(":/styles/multi-edge-joinery-form"), {m_pages.begin() + TenonTab, m_pages.end()},
           JoineryForm::tabCaptions(), JoineryForm::pageNames()});
}

QString MultiEdgeJoineryForm::getMessageGroup() const
{
    return QStringLiteral("MultiEdgeJoineryForm");
}

AbstractMultiEdgeJoinerySetupPage* MultiEdgeJoineryForm::page(int tabID) const
{
    return tabID > NoneTab && tabID < TabCount ? m_pages[tabID] : nullptr;
}

void MultiEdgeJoineryForm::init(const Parameters& parameters)
{
    // The pages let go of the slot records before they are replaced.
    for (int tab = TenonTab; tab < TabCount; ++tab) {
        m_pages[tab]->resetUI();
        m_pages[tab]->setValueRepresentation(parameters.fractional);
    }
    m_pageValid = true;
    m_previewValid = true;
    // Each page is given the address of the same record in m_slots, which is why the pages are
    // reset before assign replaces the records.
    m_slots.assign(parameters, [this](AbstractMultiEdgeSetupPage::Slot slot, MultiEdgeSlotData& data) {
        for (int tab = TenonTab; tab < TabCount; ++tab)
            m_pages[tab]->initSlot(slot, &data);
    });
    m_slots.setupView();
    for (int tab = TenonTab; tab < TabCount; ++tab) {
        m_pages[tab]->updateUIForBoard(m_slots.previewBoard());
        m_pages[tab]->setTotalThickness(parameters.thickness);
    }
    m_tabBar->selectTab(NoneTab);
    onJoineryTypeChanged(NoneTab);
    onShowMessage(QString());
    refreshSaveButton();
    adjustSize();
}

void MultiEdgeJoineryForm::onJoineryTypeChanged(int tabID)
{
    // Reselecting the current tab is ignored, so typed values are not replaced by defaults.
    if (tabID < 0 || tabID == m_stack->currentIndex())
        return;
    showPage(tabID);
    AbstractMultiEdgeJoinerySetupPage* current = page(tabID);
    if (current && current->isManuallyUpdated())
        return;
    // The new page is about to receive defaults, so an invalid state left by the previous page no
    // longer applies.
    m_pageValid = true;
    const int type = JoineryForm::mapTabIDToJoineryType(tabID);
    if (current) {
        const Parameters& parameters = m_slots.parameters();
        for (const MultiEdgeSlotData& data : parameters.edgeSlots) {
            // Defaults are worked out per edge because the length differs from slot to slot;
            // thickness and units are common to all.
            const CJoinery shown =
                JoineryDefaults::defaultJoinery(type, data.edgeLength, parameters.thickness, parameters.fractional);
            current->startManualUpdate();
            current->updateUIFromJoinery(m_slots.slotOf(data.edgeIndex), shown);
            current->endManualUpdate();
        }
    }
    refreshSaveButton();
    updatePreview();
}

int MultiEdgeJoineryForm::getSelectedJoineryType() const
{
    // Without a preview board the orientation is passed on as -1.
    const int orientation = m_slots.previewBoard() ? m_slots.previewBoard()->getBoardOrientation() : -1;
    switch (m_stack->currentIndex()) {
    case TenonTab: return eJoineryTenon;
    case TongueTab: return eJoineryTongueAndGroove;
    case DadoTab: return eJoineryDado;
    // Miter and rabbet have no single type: the type follows from the page's side switch and the
    // board's orientation, so it is worked out anew on each call and can change without a change
    // of tab.
    case MiterTab: return SideSwitch::miterType(m_pages[MiterTab]->isAlternativeSideSelected(), orientation);
    case RabbetTab: return SideSwitch::rabbetType(m_pages[RabbetTab]->isAlternativeSideSelected(), orientation);
    default: return eJoineryNone;
    }
}

bool MultiEdgeJoineryForm::createJoineryFromUI(const MultiEdgeSlotData& slot, CJoinery& joinery,
                                               QString& message) const
{
    const int type = getSelectedJoineryType();
    // The type is mapped back to a tab, so both side variants must lead to their one page. The
    // none type leads to no page and yields an accepted empty record with this edge's length and
    // thickness.
    AbstractMultiEdgeJoinerySetupPage* current = page(JoineryForm::mapJoineryTypeToTabID(type));
    if (!current) {
        joinery = JoineryDefaults::emptyJoinery(slot.edgeLength, m_slots.parameters().thickness);
        return true;
    }
    // The page writes into a separate record with a cleared dimension. The caller's record is
    // changed only by adopt, after the page has accepted, so a refusal leaves it as it was.
    CJoinery made;
    made.setJoineryType(type);
    made.setDimension({});
    double edgeLength = 0.0;
    if (!current->createJoineryFromUI(m_slots.slotOf(slot.edgeIndex), made, edgeLength, message))
        return false;
    JoineryRecords::adopt(joinery, made, edgeLength, m_slots.parameters().thickness);
    return true;
}

bool MultiEdgeJoineryForm::createAndVerifyJoineryFromUI(const MultiEdgeSlotData& slot, CJoinery& joinery,
                                                        QString& message) const
{
    // The order matters: the board check needs a finished record and is skipped when the page
    // refuses, so message then keeps the page's reason.
    return createJoineryFromUI(slot, joinery, message)
           && CModelVerificationRoutines::checkJoineryWithinBoard(&joinery, slot.edgeLength,
                                                                   m_slots.parameters().thickness, message);
}

// Returns false with an error for a refused edge, and true with null both for an edge without a
// slot and for one that is to have no joinery. Only true with a record means joinery to apply.
std::pair<bool, std::unique_ptr<CJoinery>> MultiEdgeJoineryForm::generateJoinery(int edgeIndex, QString& error)
{
    error.clear();
    const MultiEdgeSlotData* slot = m_slots.dataOf(edgeIndex);
    if (!slot)
        return {true, nullptr};
    const Parameters& parameters = m_slots.parameters();
    auto joinery = std::make_unique<CJoinery>(JoineryDefaults::defaultJoinery(
        getSelectedJoineryType(), slot->edgeLength, parameters.thickness, parameters.fractional));
    if (!createAndVerifyJoineryFromUI(*slot, *joinery, error))
        return {false, nullptr};
    if (joinery->getJoineryType() == eJoineryNone)
        return {true, nullptr};
    return {true, std::move(joinery)};
}

void MultiEdgeJoineryForm::updatePreview()
{
    IModel* model = currentModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    QStringList errors;
    QString deformed;
    const Parameters& parameters = m_slots.parameters();
    render::Board* previewBoard = m_slots.previewBoard();
    for (const MultiEdgeSlotData& slot : parameters.edgeSlots) {
        CJoinery joinery = JoineryDefaults::defaultJoinery(getSelectedJoineryType(), slot.edgeLength,
                                                           parameters.thickness, parameters.fractional);
        QString error;
        // A refused edge is noted under its name and not drawn; the remaining edges are still
        // checked and drawn.
        if (!createAndVerifyJoineryFromUI(slot, joinery, error)) {
            errors << QStringLiteral("%1: %2").arg(slot.edgeName, error);
            continue;
        }
        CEdge* edge = board ? board->getEdgeByIndex(slot.edgeIndex) : nullptr;
        // Tested after the checks, so errors are reported even when there is nothing to draw on.
        if (!edge || !previewBoard || !parameters.previewLayout)
            continue;
        // Drawing stands first in the condition so that it runs for each accepted edge, even after
        // one has deformed. Only the first deformed edge supplies the text, which gives one
        // warning per pass.
        if (!JoineryPreview::draw(*previewBoard, parameters.previewLayout->graphicsHolder(), slot.edgeIndex, *edge,
                                  joinery) && deformed.isEmpty())
            deformed = JoineryRecords::deformedMessage(joinery, slot.availableDepth, parameters.fractional);
    }
    // Two refused edges give two lines in one message; with none the text is empty, and the call
    // just clears the errors of the previous pass.
    onShowMessage(errors.join(QLatin1Char('\n')));
    // A deformed edge also holds back saving until a later pass draws without one.
    m_previewValid = deformed.isEmpty();
    refreshSaveButton();
    if (!deformed.isEmpty())
        CController::getController()->prompt().warn(tr("Warning"), deformed);
    if (!previewBoard || !parameters.previewLayout)
        return;
    previewBoard->update(render::Object::Geometry);
    m_slots.updateSelection();
    parameters.previewLayout->updateAllViews();
}

void MultiEdgeJoineryForm::onShowMessage(const QString& message)
{
    // Everything is erased first, so the panel holds only the latest pass; the capped note is then
    // restored because it belongs to the selection.
    eraseAllMessages();
    if (m_slots.capped())
        writeMessage(Messaging::Warning, tr(kCappedMessage));
    if (!message.isEmpty())
        writeMessage(Messaging::Error, message);
}

void MultiEdgeJoineryForm::releasePreview()
{
    m_slots.releaseView();
}

void MultiEdgeJoineryForm::forceCancel()
{
    onCancel();
}
