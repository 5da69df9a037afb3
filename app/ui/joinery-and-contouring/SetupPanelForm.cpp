/*
 * Runs the life of a setup panel around its pages: build() makes the frame and wires it,
 * showPage() switches pages, and onSave() or onCancel() ends the setup with finished(). Whether
 * Save is enabled is decided in one place, refreshSaveButton(), from flags that the pages and the
 * preview set and from the entry guard of the page shown. Messages written to the strip are
 * mirrored in a list, so that a refusal to save can quote them. The "held" functions let a caller
 * save or drop unsaved values through the same two endings.
 */
#include "SetupPanelForm.h"

#include "AbstractSetupPage.h"
#include "SetupPanelFrame.h"

#include "Board.h"
#include "Model/IModel.h"
#include "Scene/PreviewLayout.h"
#include "Utils/ResourceLoader.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/UserEditWatch.h"
#include "commands/CController.h"

#include <QPushButton>
#include <QStackedWidget>

SetupPanelForm::SetupPanelForm(QWidget* parent)
    : AbstractDockablePanelForm(parent)
{
}

// The entry guards go first: a field's last commit on the way out would reach a
// half-destroyed panel.
SetupPanelForm::~SetupPanelForm()
{
    for (const auto& [page, entries] : m_entries)
        delete entries;
}

void SetupPanelForm::build(const Face& face)
{
    setObjectName(face.objectName);
    setWindowTitle(face.title);
    const SetupPanelFrame frame =
        SetupPanelFrame::build(*this, face.stackName, {face.pages.begin(), face.pages.end()}, face.captions);
    m_tabBar = frame.tabBar;
    m_stack = frame.stack;
    m_saveButton = frame.saveButton;
    m_cancelButton = frame.cancelButton;
    // Names may be fewer than pages, or absent; pages beyond the list keep the names they have.
    for (std::size_t index = 0; index < face.pageNames.size() && index < face.pages.size(); ++index)
        face.pages[index]->setObjectName(face.pageNames[index]);
    for (AbstractSetupPage* page : face.pages) {
        connect(page, &AbstractSetupPage::updatePreview, this, &SetupPanelForm::updatePreview);
        connect(page, &AbstractSetupPage::enableSaving, this, &SetupPanelForm::onEnableSaving);
        connect(page, &AbstractSetupPage::showMessage, this, &SetupPanelForm::onShowMessage);
        connect(page, &AbstractSetupPage::eraseMessage, this, &SetupPanelForm::onEraseMessage);
        // An ignored size policy keeps hidden pages from stretching the stack to the largest of
        // them; showPage() restores the policy of the one shown.
        page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        auto* entries = new EntryGuard(this);
        // Only the fields that exist now are watched, so a page must have made all its boxes
        // before build() is called.
        for (FractionSpinBox* field : page->findChildren<FractionSpinBox*>())
            entries->watch(field);
        connect(entries, &EntryGuard::changed, this, &SetupPanelForm::refreshSaveButton);
        entries->addReasonLine(page);
        m_entries.emplace_back(page, entries);
    }
    connect(m_cancelButton, &QPushButton::clicked, this, &SetupPanelForm::onCancel);
    connect(m_saveButton, &QPushButton::clicked, this, &SetupPanelForm::onSave);
    m_userEdits = new UserEditWatch(this);
    followMessages();
    utilities::ResourceLoader::loadAndApplyStylesheets(
        this, {QStringLiteral(":/styles/common"), face.styleSheet, QStringLiteral(":/styles/tab-bar"),
               QStringLiteral(":/styles/right-panels")});
}

void SetupPanelForm::followMessages()
{
    connect(this, &AbstractDockablePanelForm::writeMessageSignal, this,
            [this](Messaging::MessageType, const QString&, const QString& text) {
                // A repeated text is kept once, at its first place, so one erase is enough to
                // clear it.
                if (!text.isEmpty() && !m_shownMessages.contains(text))
                    m_shownMessages << text;
            });
    connect(this, &AbstractDockablePanelForm::eraseMessageSignal, this,
            [this](const QString&, const QString& text) { m_shownMessages.removeAll(text); });
    connect(this, &AbstractDockablePanelForm::eraseAllMessagesSignal, this, [this] { m_shownMessages.clear(); });
}

void SetupPanelForm::onActivated()
{
    AbstractDockablePanelForm::onActivated();
    // Edits from an earlier showing no longer count, so holdsUserValues() speaks only of the
    // current setup.
    m_userEdits->reset();
}

bool SetupPanelForm::holdsUserValues() const
{
    return m_userEdits->touched();
}

QString SetupPanelForm::heldText() const
{
    return tr("What is set in the %1 panel is not saved yet.").arg(windowTitle());
}

QString SetupPanelForm::addCaption() const
{
    return tr("Save It");
}

QString SetupPanelForm::addRefusal() const
{
    // An empty answer means there is nothing to refuse. Otherwise the most specific reason wins: a
    // field of the shown page that refuses its text, then the messages on display, then a general
    // sentence.
    if (m_saveButton->isEnabled())
        return {};
    QWidget* shown = m_stack->currentWidget();
    for (const auto& [page, entries] : m_entries)
        if (page == shown && !entries->allTaken())
            return entries->refusal();
    if (!m_shownMessages.isEmpty())
        return m_shownMessages.join(QLatin1Char('\n'));
    return tr("The panel's Save is not available as it stands.");
}

bool SetupPanelForm::addHeld()
{
    // onSave() checks only the entries, so the other reasons that disable the button have to be
    // tested here.
    if (!m_saveButton->isEnabled())
        return false;
    onSave();
    // The dock takes the panel off its page once what it held is applied; a refusal leaves it.
    return !isVisible();
}

void SetupPanelForm::dropHeld()
{
    onCancel();
}

int SetupPanelForm::getSelectedTab() const
{
    return m_stack->currentIndex();
}

bool SetupPanelForm::isSaveEnabled() const
{
    return m_saveButton->isEnabled();
}

render::Board* SetupPanelForm::previewCurrentBoard(PreviewLayout* layout)
{
    IModel* model = CController::getController()->accessModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    // Both are needed: without a layout there is nowhere to draw, and without a board nothing to
    // draw.
    if (!layout || !board)
        return nullptr;
    layout->setPreview(board);
    // Also null if the layout's preview object is not a render board, so callers must test the
    // result.
    return dynamic_cast<render::Board*>(layout->getPreviewObject());
}

void SetupPanelForm::showPage(int tabID)
{
    // Valid indexes run from 0 to count - 1: with six pages, 5 is the last, and 6 or -1 changes
    // nothing.
    if (tabID < 0 || tabID >= m_stack->count())
        return;
    // The page being left gives up its claim to space before the new one takes it, so adjustSize()
    // below fits the panel to the new page alone.
    if (QWidget* current = m_stack->currentWidget())
        current->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_stack->setCurrentIndex(tabID);
    m_stack->currentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    adjustSize();
    // The guard consulted is that of the page shown, so the button may change with the page even
    // if no value did.
    refreshSaveButton();
}

bool SetupPanelForm::shownPageTakesItsEntries() const
{
    QWidget* shown = m_stack ? m_stack->currentWidget() : nullptr;
    for (const auto& [page, entries] : m_entries)
        if (page == shown)
            return entries->allTaken();
    // A page without a guard, such as the empty "None", has no entries that could be refused.
    return true;
}

void SetupPanelForm::refreshSaveButton()
{
    // May be called before build() has made the button; there is nothing to update then.
    if (!m_saveButton)
        return;
    // All four conditions must hold. A valid page can still be blocked by its preview, by the
    // panel's own holdsSave(), or by a field whose text is not accepted.
    m_saveButton->setEnabled(m_pageValid && m_previewValid && !holdsSave() && shownPageTakesItsEntries());
}

void SetupPanelForm::onEnableSaving(bool enable)
{
    // Remembered rather than applied directly, because the page's word is only one of the
    // conditions for Save.
    m_pageValid = enable;
    refreshSaveButton();
}

void SetupPanelForm::onEraseMessage(const QString& message)
{
    eraseMessage(message);
}

void SetupPanelForm::onSave()
{
    // This is a public slot and can be reached without the button, so the entries are checked
    // again; if one is refused, finished() is not emitted and the panel stays as it is.
    if (!shownPageTakesItsEntries())
        return;
    emit finished(true);
}

void SetupPanelForm::onCancel()
{
    // The preview is released before listeners hear of the end, so they do not find it still in
    // place. Saving leaves the preview to whoever handles finished(true).
    releasePreview();
    emit finished(false);
}
