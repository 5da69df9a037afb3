/*
 * Runs the editing of one edge's joinery: init loads the parameters and the stored record, a tab
 * change fills a page with defaults, and page edits are turned into a record that is verified and
 * drawn. The tab ID, the index in the page stack and the index in m_pages are the same number,
 * with no page object for None. m_working holds the record that was loaded, not the edits; these
 * are read from the current page whenever a record is needed. generateJoinery builds its result
 * afresh from that page, so it does not depend on the last preview.
 */
#include "JoineryForm.h"

#include "JoineryDadoSetupPage.h"
#include "JoineryDefaults.h"
#include "JoineryMiterSetupPage.h"
#include "JoineryPreview.h"
#include "JoineryRabbetSetupPage.h"
#include "JoineryRecords.h"
#include "JoineryTenonSetupPage.h"
#include "JoineryTongueSetupPage.h"
#include "SideSwitch.h"

#include "Board.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IModel.h"
#include "Model/eJoineryType.h"
#include "Scene/PreviewLayout.h"
#include "Widgets/TabBar.h"
#include "commands/CController.h"
#include "ui/dockable-tool-panel/Messaging.h"

#include <QStackedWidget>


namespace {
// In the order of TabID; a new kind needs its place here, in pageNames, in m_pages and in both
// type mappings.
const char* const kTabCaptions[] = {"None", "Tenon", "Tongue", "Miter", "Dado", "Rabbet"};
const char* const kUntabbedMessage =
    "This edge has a kind of joinery that cannot be edited here. Pick a tab to replace it.";
const Ogre::ColourValue kSelectionColor(0.0f, 1.0f, 0.0f, 1.0f);

IModel* currentModel()
{
    return CController::getController()->accessModel();
}
} // namespace

JoineryForm::JoineryForm(QWidget* parent)
    : SetupPanelForm(parent)
{
    // Gives the record a defined type and size until init loads one.
    m_working = JoineryDefaults::emptyJoinery(0.0, 0.0);
    setupUserInterface();
    connect(m_tabBar, &TabBar::tabSelected, this, &JoineryForm::onJoineryTypeChanged);
}

void JoineryForm::setupUserInterface()
{
    // The NoneTab slot stays null, which page() and its callers take as nothing to edit.
    m_pages[TenonTab] = new JoineryTenonSetupPage;
    m_pages[TongueTab] = new JoineryTongueSetupPage;
    m_pages[MiterTab] = new JoineryMiterSetupPage;
    m_pages[DadoTab] = new JoineryDadoSetupPage;
    m_pages[RabbetTab] = new JoineryRabbetSetupPage;
    build({QStringLiteral("JoineryForm"), tr("Joinery"), QStringLiteral("joinerySettingsStackedWidget"),
           QStringLiteral(":/styles/joinery-form"), {m_pages.begin() + TenonTab, m_pages.end()}, tabCaptions(),
           pageNames()});
}

std::vector<QString> JoineryForm::tabCaptions()
{
    std::vector<QString> captions;
    for (const char* caption : kTabCaptions)
        captions.push_back(tr(caption));
    return captions;
}

std::vector<QString> JoineryForm::pageNames()
{
    return {QStringLiteral("tenonPage"), QStringLiteral("tonguePage"), QStringLiteral("miterPage"),
            QStringLiteral("dadoPage"), QStringLiteral("rabbetPage")};
}

QString JoineryForm::getMessageGroup() const
{
    return QStringLiteral("JoineryForm");
}

AbstractJoinerySetupPage* JoineryForm::page(int tabID) const
{
    // Null for None, for -1 and for anything past the last tab, so callers test the pointer rather
    // than the ID.
    return tabID > NoneTab && tabID < TabCount ? m_pages[tabID] : nullptr;
}

int JoineryForm::mapTabIDToJoineryType(int tabID)
{
    // Gives the plain type only. The flipped types come from getSelectedJoineryType, which also
    // looks at the side switch.
    switch (tabID) {
    case TenonTab: return eJoineryTenon;
    case TongueTab: return eJoineryTongueAndGroove;
    case MiterTab: return eJoineryMiter;
    case DadoTab: return eJoineryDado;
    case RabbetTab: return eJoineryRabbet;
    default: return eJoineryNone;
    }
}

int JoineryForm::mapJoineryTypeToTabID(int type)
{
    // Not a strict inverse of mapTabIDToJoineryType: a flipped miter goes to MiterTab, which maps
    // back to the plain miter. -1 means that no tab shows the type.
    switch (type) {
    case eJoineryNone: return NoneTab;
    case eJoineryTenon: return TenonTab;
    case eJoineryTongueAndGroove: return TongueTab;
    case eJoineryMiter:
    case eJoineryMiterFlipped: return MiterTab;
    case eJoineryDado: return DadoTab;
    case eJoineryRabbet:
    case eJoineryRabbetFlipped: return RabbetTab;
    default: return -1;
    }
}

bool JoineryForm::imperial() const
{
    return m_parameters.fractional;
}

void JoineryForm::init(const Parameters& parameters)
{
    m_parameters = parameters;
    m_pageValid = true;
    m_previewValid = true;
    m_previewError.clear();
    for (int tab = TenonTab; tab < TabCount; ++tab)
        m_pages[tab]->resetUI();
    setupView();
    // Pages learn the board before a record is shown, because the side they select depends on its
    // orientation.
    for (int tab = TenonTab; tab < TabCount; ++tab)
        m_pages[tab]->updateUIForBoard(m_previewBoard);
    // The representation first, so that the totals are shown in it.
    for (int tab = TenonTab; tab < TabCount; ++tab) {
        AbstractJoinerySetupPage* page = m_pages[tab];
        page->setValueRepresentation(parameters.fractional);
        page->setTotalLength(parameters.edgeLength);
        page->setTotalThickness(parameters.thickness);
        page->setTotalDepth(parameters.depth);
    }
    // Going back to None first makes the tab of a stored joint count as a change in setJoinery. If
    // the tab bar has already signalled, the direct call finds the page current and returns.
    m_tabBar->selectTab(NoneTab);
    onJoineryTypeChanged(NoneTab);
    eraseAllMessages();
    // Last, since filling a page needs the totals, the representation and the orientation set
    // above.
    setJoinery(parameters.joinery);
    adjustSize();
}

void JoineryForm::setupView()
{
    m_previewBoard = previewCurrentBoard(m_parameters.previewLayout);
    updateSelection();
}

void JoineryForm::onJoineryTypeChanged(int tabID)
{
    // An ID of -1 gets this far: it clears the messages but leaves the current page in place.
    if (tabID != m_stack->currentIndex()) {
        eraseAllMessages();
        // The message is already erased, so writePreviewError must not try to erase it again.
        m_previewError.clear();
    }
    if (tabID < 0 || tabID == m_stack->currentIndex())
        return;
    showPage(tabID);
    // This asks the page just shown, not the one that was left. A page under manual update gets
    // its values from the caller and no defaults.
    if (isManuallyUpdated())
        return;
    m_untabbed = false;
    m_pageValid = true;
    const int type = mapTabIDToJoineryType(tabID);
    const CJoinery shown =
        JoineryDefaults::defaultJoinery(type, m_parameters.edgeLength, m_parameters.thickness, imperial());
    if (AbstractJoinerySetupPage* current = page(tabID)) {
        // Without the bracket each box that changes could ask for a preview of a half-filled page;
        // one preview follows at the end instead.
        current->startManualUpdate();
        current->updateUIFromJoinery(shown);
        current->endManualUpdate();
    }
    refreshSaveButton();
    updatePreview();
}

bool JoineryForm::isManuallyUpdated() const
{
    const AbstractJoinerySetupPage* current = page(m_stack->currentIndex());
    return current && current->isManuallyUpdated();
}

void JoineryForm::startManualUpdate()
{
    if (AbstractJoinerySetupPage* current = page(m_stack->currentIndex()))
        current->startManualUpdate();
}

void JoineryForm::endManualUpdate()
{
    if (AbstractJoinerySetupPage* current = page(m_stack->currentIndex()))
        current->endManualUpdate();
}

void JoineryForm::updateUIFromJoinery(const CJoinery& joinery)
{
    startManualUpdate();
    // The target is found by the record's type while the bracket is on the current page, so the
    // record's tab must already be shown.
    if (AbstractJoinerySetupPage* target = page(mapJoineryTypeToTabID(joinery.getJoineryType())))
        target->updateUIFromJoinery(joinery);
    endManualUpdate();
}

void JoineryForm::setJoinery(const CJoinery* joinery)
{
    if (joinery) {
        m_working = *joinery;
        // The old rabbet types are renamed before the mapping, which has no case for them and
        // would report them as untabbed.
        if (m_working.getJoineryType() == eJoineryRabbetOld)
            m_working.setJoineryType(eJoineryRabbet);
        else if (m_working.getJoineryType() == eJoineryRabbetFlippedOld)
            m_working.setJoineryType(eJoineryRabbetFlipped);
    } else {
        // A null record means an edge without joinery.
        m_working = JoineryDefaults::emptyJoinery(m_parameters.edgeLength, m_parameters.thickness);
    }
    const int tab = mapJoineryTypeToTabID(m_working.getJoineryType());
    startManualUpdate();
    if (tab >= 0)
        m_tabBar->selectTab(tab);
    // Needed for -1 too, where no tab is selected but old messages still have to go.
    onJoineryTypeChanged(tab);
    endManualUpdate();
    // Set after the tab change, which clears the flag for a new tab and, for -1, would erase the
    // warning written below.
    m_untabbed = tab < 0;
    if (m_untabbed)
        writeMessage(Messaging::Warning, QString::fromLatin1(kUntabbedMessage));
    // Replaces the defaults that the tab change may have put on the page.
    updateUIFromJoinery(m_working);
    updatePreview();
    refreshSaveButton();
}

int JoineryForm::getSelectedJoineryType() const
{
    const bool topBottom = m_previewBoard && m_previewBoard->getBoardOrientation() == render::Board::ThicknessAlongZ;
    // Without a preview board the orientation handed to the side switch is -1.
    const int orientation = topBottom ? 0 : (m_previewBoard ? m_previewBoard->getBoardOrientation() : -1);
    switch (m_stack->currentIndex()) {
    case TenonTab: return eJoineryTenon;
    case TongueTab: return eJoineryTongueAndGroove;
    case DadoTab: return eJoineryDado;
    case MiterTab: return SideSwitch::miterType(m_pages[MiterTab]->isAlternativeSideSelected(), orientation);
    case RabbetTab: return SideSwitch::rabbetType(m_pages[RabbetTab]->isAlternativeSideSelected(), orientation);
    default: return eJoineryNone;
    }
}

bool JoineryForm::createJoineryFromUI(CJoinery& joinery, QString& message)
{
    const int type = getSelectedJoineryType();
    // Going through the type still finds the right page for the flipped kinds, as both share their
    // tab.
    AbstractJoinerySetupPage* current = page(mapJoineryTypeToTabID(type));
    if (!current) {
        joinery = JoineryDefaults::emptyJoinery(m_parameters.edgeLength, m_parameters.thickness);
        return true;
    }
    // Built aside and adopted only on success, so a page that refuses leaves joinery untouched.
    CJoinery made;
    made.setJoineryType(type);
    made.setDimension({});
    if (!current->createJoineryFromUI(made, message))
        return false;
    JoineryRecords::adopt(joinery, made, m_parameters.edgeLength, m_parameters.thickness);
    return true;
}

bool JoineryForm::createAndVerifyJoineryFromUI(CJoinery& joinery, QString& message)
{
    // The board check runs only on a record the page accepted, so message comes from the first
    // step that failed. After a failed board check joinery does hold the new values.
    return createJoineryFromUI(joinery, message)
           && CModelVerificationRoutines::checkJoineryWithinBoard(&joinery, m_parameters.edgeLength,
                                                                   m_parameters.thickness, message);
}

std::pair<bool, std::unique_ptr<CJoinery>> JoineryForm::generateJoinery(QString& error)
{
    error.clear();
    // An untabbed joint is handed back as a copy of the loaded record, because the page on show
    // does not describe it.
    if (m_untabbed)
        return {true, std::make_unique<CJoinery>(m_working)};
    auto joinery = std::make_unique<CJoinery>();
    if (!createAndVerifyJoineryFromUI(*joinery, error)) {
        if (AbstractJoinerySetupPage* current = page(m_stack->currentIndex()))
            current->focusRefusedRows();
        return {false, nullptr};
    }
    // True with a null pointer means no joinery; false means the input was refused and error may
    // say why.
    if (joinery->getJoineryType() == eJoineryNone)
        return {true, nullptr};
    return {true, std::move(joinery)};
}

void JoineryForm::writePreviewError(const QString& message)
{
    // Takes back only the message written here before, so other messages of the group stay.
    if (!m_previewError.isEmpty())
        eraseMessage(m_previewError);
    m_previewError = message;
    if (!message.isEmpty())
        writeMessage(Messaging::Error, message);
}

void JoineryForm::updatePreview()
{
    if (m_parameters.edgeIndex == -1)
        return;
    CJoinery copy = m_working;
    QString message;
    const bool made = createAndVerifyJoineryFromUI(copy, message);
    // Also called on success, where an empty message removes the previous error.
    writePreviewError(message);
    // A joinery the strip refuses is no joinery to save.
    m_previewValid = made;
    refreshSaveButton();
    if (!made || !m_previewBoard || !m_parameters.previewLayout)
        return;
    IModel* model = currentModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    CEdge* edge = board ? board->getEdgeByIndex(m_parameters.edgeIndex) : nullptr;
    if (!edge)
        return;
    GraphicsHolder& holder = m_parameters.previewLayout->graphicsHolder();
    // Drawing has its own say: a record that passed the checks still counts as invalid if draw
    // returns false, and the button is refreshed a second time for that.
    m_previewValid = JoineryPreview::draw(*m_previewBoard, holder, m_parameters.edgeIndex, *edge, copy);
    refreshSaveButton();
    if (!m_previewValid)
        CController::getController()->prompt().warn(
            tr("Warning"), JoineryRecords::deformedMessage(copy, m_parameters.depth, imperial()));
    m_previewBoard->update(render::Object::Geometry);
    updateSelection();
    m_parameters.previewLayout->updateAllViews();
}

void JoineryForm::updateSelection()
{
    if (!m_previewBoard)
        return;
    const int edges = static_cast<int>(m_previewBoard->outline().edges.size());
    // Visits every edge so that the previous choice is cleared; an index of -1 leaves none
    // selected.
    for (int index = 0; index < edges; ++index)
        m_previewBoard->selectEdge(index, index == m_parameters.edgeIndex, kSelectionColor);
}

void JoineryForm::onShowMessage(const QString& message)
{
    if (!message.isEmpty())
        writeMessage(Messaging::Error, message);
}

void JoineryForm::releasePreview()
{
    if (m_parameters.previewLayout)
        m_parameters.previewLayout->clearPreview();
}

void JoineryForm::forceCancel()
{
    onCancel();
}
