/*
 * Lets the user configure one cabinet model and send the result to the open project. A change of
 * parameter or profile goes to the producer, and its completion signal returns to
 * onStructureRebuild, which adds pages for groups that have none when it is forced or a rebuild is
 * pending. The profile selector mixes profiles with menu actions, so m_lastProfileRow keeps the
 * row of the profile in use, for the actions to work on and to return to. Add and Merge each clone
 * the exported cabinet, run one nested command through the controller and report its outcome.
 * Pages, profiles and export need a successful setConfiguration first.
 */
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAEditorScreen.h"

#include "CabinetWizard/CWAProfileModel.h"
#include "Utils/EditLimits.h"
#include "CabinetWizard/ui/Widgets/CWASpoilerSectionWidget.h"
#include "CabinetWizard/ui/Widgets/CWAStackedTabsWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWACabinetPreviewWidget.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/NumberSpinBox.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAParametersPage.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "CabinetWizard/XSLUtils/CWAWizardTexts.h"
#include "CabinetWizard/XSLUtils/ParamGroup.h"
#include "Forms/MergeAssembliesDialog.h"
#include "Model/CAssembly.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/eUnits.h"
#include "Model/IModel.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CMergeAssembliesCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/IUserPrompt.h"
#include "commands/NameGenerator.h"
#include "ui/misc/Effects.h"

#include <QComboBox>
#include <QDebug>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <memory>

namespace CabinetBuilder {

namespace {

// These are indexes into the {Yes, No} lists handed to ask(), so a list in another order would
// turn the answers round.
constexpr int kYes = 0;
constexpr int kNo = 1;
const QString kApplicationTitle = QStringLiteral("Plankvane 3D");
const QString kAcceleratorTitle = QStringLiteral("Cabinet Wizard Accelerator");
// Saving and importing refuse this name. The comparison heeds case, so "default" passes as an
// ordinary profile name.
const QString kDefaultProfile = QStringLiteral("Default");

QString wizardTitle()
{
    return QCoreApplication::translate(kTranslationContext, kWizardMessagesTitle);
}

QString profileFilter()
{
    return QStringLiteral("Plankvane Cabinet Wizard Profile(*.cwap)");
}

QString desktopFolder()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    // The list of locations can be empty, and first() on an empty list is undefined, hence the
    // test.
    return folders.isEmpty() ? QString() : folders.first();
}

QPushButton* linkButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(QStringLiteral("linkLikeButton"));
    return button;
}

QPushButton* primaryButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(QStringLiteral("primaryButton"));
    return button;
}

// The result can be null when there is no current project; Add and Merge both test it before use.
CProject* currentProject()
{
    return CController::getController()->accessModel()->getCurrentProject();
}

ItemIdentifier identifierOf(const IEntity& entity)
{
    ItemIdentifier identifier;
    EntityGraphOperations::buildIdentifier(entity, identifier);
    return identifier;
}

// Where a new cabinet starts from the left: beside the project's last assembly, so that each
// Add stands next to the one before instead of over it; at the model's own place in an empty
// project.
double besideTheLastAssembly(CProject& project, const CAssembly& cabinet)
{
    int id = -1;
    const int count = project.getAssembliesCount();
    // Position plus extent along y gives the far edge: a last assembly at y 600 that is 900 wide
    // puts the next cabinet at 1500. Last means the highest number in the project, not the
    // assembly that stands furthest along y.
    const CAssembly* last = count > 0 ? project.getAssemblyByNumber(count - 1, id) : nullptr;
    return last ? last->getCoordinates().y + last->getDimensions().y : cabinet.getCoordinates().y;
}

} // namespace

// The order of the steps counts. buildForm makes the widgets that setModel and the connections
// use, and the producer must exist before the preview, which takes a reference to it. The selector
// gets its model before its signals are connected, so an index change caused by that runs no slot
// here.
CWAEditorScreen::CWAEditorScreen(IUserPrompt& prompt, QWidget* parent)
    : QWidget(parent), m_prompt(prompt), m_profileModel(new CWAProfileModel(this))
{
    buildForm();
    m_profileSelector->setModel(m_profileModel);
    m_producer = new CWAProducer(m_prompt, this);
    // The signal's argument arrives as the force parameter of onStructureRebuild, so a true value
    // builds missing pages whatever the pending flag says.
    connect(m_producer, &CWAProducer::sig_configurationProcessingCompleted, this, &CWAEditorScreen::onStructureRebuild);
    connect(m_producer, &CWAProducer::sig_configurationProcessingFailed, this,
            &CWAEditorScreen::onConfigurationProcessingFailed);
    // The activated signal comes from a choice by the user and not from setCurrentIndex. The code
    // can therefore move the selector without loading a profile or starting an action. The
    // currentIndexChanged signal below comes in both cases and just refreshes the buttons.
    connect(m_profileSelector, qOverload<int>(&QComboBox::activated), this, &CWAEditorScreen::onProfileSelected);
    connect(m_profileSelector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CWAEditorScreen::onProfileIndexChanged);
    connect(m_btnUpdateProfile, &QPushButton::clicked, this, &CWAEditorScreen::onButtonUpdateProfileClicked);
    connect(m_btnDeleteProfile, &QPushButton::clicked, this, &CWAEditorScreen::onButtonDeleteProfileClicked);
    // This connects a signal to a signal: the click leaves the screen as its own
    // changeTemplateClicked, for the owner to act on.
    connect(m_btnChangeTemplate, &QPushButton::clicked, this, &CWAEditorScreen::changeTemplateClicked);
    connect(m_btnAdd, &QPushButton::clicked, this, &CWAEditorScreen::onAddAssemblyToProject);
    connect(m_btnMerge, &QPushButton::clicked, this, &CWAEditorScreen::onMergeIntoExistingAssembly);
    // The quantity field is watched from the start; the cell editors join later, when makePage's
    // connection reports that one was opened.
    m_entries = new EntryGuard(this);
    m_entries->watch(m_quantity);
    m_entries->guard(m_btnAdd);
    m_entries->guard(m_btnMerge);
    m_entries->addReasonLine(this);
    // Made after the connections above, so that each run reaches the pages before the preview.
    m_preview = new CWACabinetPreviewWidget(*m_producer, m_prompt, m_previewLanding);
    m_previewLanding->layout()->addWidget(m_preview);
    // The filter sees the container's paint events before the container does, which eventFilter
    // uses to draw the frame beneath its contents.
    m_previewContainer->installEventFilter(this);
}

// Creates the widgets and layouts and makes no connections, so the constructor must call it before
// touching a widget member. The landing area stays empty here, because the preview needs the
// producer, which does not exist yet.
void CWAEditorScreen::buildForm()
{
    setWindowTitle(tr("Cabinet Wizard Prototype"));
    resize(908, 676);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    // The stretch of 1 gives spare height to this row; the hint and the bottom row keep the height
    // they ask for.
    root->addLayout(top, 1);

    m_previewContainer = new QWidget(this);
    m_previewContainer->setObjectName(QStringLiteral("previewContainer"));
    auto* previewLayout = new QVBoxLayout(m_previewContainer);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_descriptionLabel = new QLabel(m_previewContainer);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setAlignment(Qt::AlignCenter);
    // As plain text, a "<" or "&" in a description is shown as written instead of being read as
    // markup.
    m_descriptionLabel->setTextFormat(Qt::PlainText);
    // A model's description is a sentence or two: on one line it widened the preview's half
    // until the parameters' half had no room left for their names.
    m_descriptionLabel->setWordWrap(true);
    previewLayout->addWidget(m_descriptionLabel);
    auto* changeRow = new QHBoxLayout;
    changeRow->addStretch();
    m_btnChangeTemplate = linkButton(tr("Change template"), m_previewContainer);
    m_btnChangeTemplate->setObjectName(QStringLiteral("btnChangeTemplate"));
    changeRow->addWidget(m_btnChangeTemplate);
    changeRow->addStretch();
    previewLayout->addLayout(changeRow);
    m_previewLanding = new QWidget(m_previewContainer);
    m_previewLanding->setObjectName(QStringLiteral("frameRenderPreviewLanding"));
    m_previewLanding->setMinimumSize(300, 400);
    previewLayout->addWidget(m_previewLanding, 1);
    auto* landingLayout = new QVBoxLayout(m_previewLanding);
    landingLayout->setContentsMargins(0, 0, 0, 0);
    landingLayout->setSpacing(0);
    // The tabs widget is added with the same stretch, so the two share the width evenly as far as
    // their minimum sizes allow.
    top->addWidget(m_previewContainer, 1);

    m_tabsWidget = new CWAStackedTabsWidget(this);
    m_tabsWidget->setObjectName(QStringLiteral("tabsWidget"));
    top->addWidget(m_tabsWidget, 1);

    auto* hint = new QLabel(tr("<b>Note:</b> to change values, highlight the number, enter the new number, and hit "
                               "return key on your keyboard."),
                            this);
    hint->setObjectName(QStringLiteral("hintLabel"));
    root->addWidget(hint);

    auto* bottom = new QHBoxLayout;
    root->addLayout(bottom);
    auto* version = new QLabel(tr("Version:"), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    bottom->addWidget(version);
    m_profileSelector = new QComboBox(this);
    m_profileSelector->setObjectName(QStringLiteral("cbProfileSelector"));
    m_profileSelector->setMinimumWidth(200);
    bottom->addWidget(m_profileSelector);
    m_btnDeleteProfile = linkButton(tr("Delete"), this);
    m_btnDeleteProfile->setObjectName(QStringLiteral("btnDeleteProfile"));
    bottom->addWidget(m_btnDeleteProfile);
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::VLine);
    m_line->setFrameShadow(QFrame::Raised);
    bottom->addWidget(m_line);
    m_btnUpdateProfile = linkButton(tr("Update"), this);
    m_btnUpdateProfile->setObjectName(QStringLiteral("btnUpdateProfile"));
    bottom->addWidget(m_btnUpdateProfile);
    bottom->addStretch();
    auto* quantity = new QLabel(tr("QTY"), this);
    quantity->setObjectName(QStringLiteral("quantityLabel"));
    bottom->addWidget(quantity);
    m_quantity = new NumberSpinBox(0, EditLimits::kCount.lowest, EditLimits::kCount.highest, this);
    m_quantity->setObjectName(QStringLiteral("quantitySpinBox"));
    m_quantity->setValue(1);
    bottom->addWidget(m_quantity);
    m_btnMerge = primaryButton(tr("Merge"), this);
    m_btnMerge->setObjectName(QStringLiteral("btnMerge"));
    bottom->addWidget(m_btnMerge);
    m_btnAdd = primaryButton(tr("Add"), this);
    m_btnAdd->setObjectName(QStringLiteral("btnAdd"));
    bottom->addWidget(m_btnAdd);
}

// The producer tries the path first, and a refusal returns before a member or widget has changed.
// After that the order is fixed: profile list, producer run, empty pages, forced rebuild, open
// sections, and last the loading of the profile in row 0.
bool CWAEditorScreen::setConfiguration(const QString& path)
{
    if (!m_producer->setConfigurationPath(path))
        return false;
    m_configurationPath = path;
    m_profileModel->clear();
    for (const QString& name : m_producer->availableProfiles())
        m_profileModel->addProfile(name);
    m_producer->reAssemblyCabinet();
    // The builders skip a group that m_pages already holds, so the map is emptied before the
    // forced rebuild. A key left in it would keep that group from getting a page in the cleared
    // tabs widget.
    m_pages.clear();
    m_tabsWidget->clear();
    onStructureRebuild(true);
    openParameterSections();
    // The forced rebuild above has cleared the flag. Setting it again lets the next completed run
    // add pages for groups that have none yet, even when that run does not force a rebuild.
    m_structureRebuildPending = true;
    // Moving the selector emits no activated signal, so row 0 has to be loaded by the direct call
    // to onProfileSelected. The buttons are refreshed by hand too, because currentIndexChanged
    // stays silent when row 0 was already current.
    m_profileSelector->setCurrentIndex(0);
    updateProfileButtonsVisibility();
    onProfileSelected(0);
    return true;
}

void CWAEditorScreen::setDescriptionText(const QString& text)
{
    m_descriptionLabel->setText(text);
    // A tool tip reads text that looks like HTML as markup, unlike the label above, so the tags
    // are escaped here.
    m_descriptionLabel->setToolTip(text.toHtmlEscaped());
}

// An unforced run with nothing pending ends at the first test, so ordinary value changes leave the
// pages alone.
void CWAEditorScreen::onStructureRebuild(bool force)
{
    if (!force && !m_structureRebuildPending)
        return;
    // Cleared before the pages are built, so that an unforced completion arriving in the middle
    // does not start a second build.
    m_structureRebuildPending = false;
    // The two results are kept in variables because a direct || between the calls would skip the
    // structure pages whenever a parameter page was made.
    const bool parameterPages = buildParameterPages();
    const bool structurePages = buildStructurePages();
    if (parameterPages || structurePages)
        m_tabsWidget->addStretch();
}

// Enters the page in m_pages, which serves both as the lookup from group to page and as the mark
// that a group has been dealt with. The page has no parent yet; the calling builder passes it to
// the tabs widget.
CWAParametersPage* CWAEditorScreen::makePage(ParamGroup* group)
{
    auto* page = new CWAParametersPage;
    m_pages.insert(group, page);
    // A cell that refuses its text says why in the screen's reason line, and holds Add back.
    connect(page, &CWAParametersPage::cellEditorOpened, m_entries, [this](FractionSpinBox* editor) { m_entries->watch(editor); });
    return page;
}

bool CWAEditorScreen::buildParameterPages()
{
    bool made = false;
    for (ParamGroup* group : m_producer->parameters().groups()) {
        const QString& name = group->name();
        // A group named Structure is left out here: buildStructurePages makes its pages from the
        // producer's separate structure() groups.
        if (name == QLatin1String("Structure") || m_pages.contains(group))
            continue;
        CWAParametersPage* page = makePage(group);
        page->setParameters(group);
        // General gets 0, All gets 999 and another group gets 1, while the structure pages pass 0,
        // 20 and 30 to the same insertTab. A number for a new kind of group has to be chosen
        // against both sets.
        const int position = name == QLatin1String("General") ? 0 : name == QLatin1String("All") ? 999 : 1;
        m_tabsWidget->insertTab(position, page, name);
        made = true;
    }
    return made;
}

// A model opens with its parameters in view: collapsed sections looked like a model without any.
void CWAEditorScreen::openParameterSections()
{
    // Sections are matched to groups by title, so a section whose title is no parameter group's
    // name keeps its state. An open section is passed over, since toggling is meant for collapsed
    // ones.
    for (ParamGroup* group : m_producer->parameters().groups())
        for (CWASpoilerSectionWidget* section : m_tabsWidget->sections())
            if (section->title() == group->name() && !section->isExpanded()) {
                // Button and section are each told, so that the button's checked state agrees with
                // the open section.
                section->toggleButton()->setChecked(true);
                section->toggleSpoiler(true);
            }
}

bool CWAEditorScreen::buildStructurePages()
{
    bool made = false;
    for (ParamGroup* group : m_producer->structure().groups()) {
        if (m_pages.contains(group))
            continue;
        CWAParametersPage* page = makePage(group);
        // The preview has two slots of this name, so the one taking a part's name is picked
        // explicitly. m_preview must exist by now, which holds because the constructor makes it
        // before setConfiguration can be called.
        connect(page, &CWAParametersPage::toggleBoardVisibility, m_preview,
                qOverload<const QString&>(&CWACabinetPreviewWidget::onBoardSelectionToggled), Qt::UniqueConnection);
        page->setParameters(group);
        // The tests run in order on the lower-case name and the first match wins: "Cabinet Doors"
        // counts as a cabinet and gets 0, "Drawer 1" gets 30, and a name with none of the three
        // words goes through addTab.
        const QString name = group->name().toLower();
        if (name.contains(QLatin1String("cabinet")))
            m_tabsWidget->insertTab(0, page, group->name());
        else if (name.contains(QLatin1String("door")))
            m_tabsWidget->insertTab(20, page, group->name());
        else if (name.contains(QLatin1String("drawer")))
            m_tabsWidget->insertTab(30, page, group->name());
        else
            m_tabsWidget->addTab(page, group->name());
        // UniqueConnection keeps the slot from running twice for one change, should the same group
        // be met again after m_pages was emptied.
        connect(group, &ParamGroup::sig_parameterUpdated, this, &CWAEditorScreen::onParameterUpdated,
                Qt::UniqueConnection);
        made = true;
    }
    return made;
}

// Brings a parameter's row into view when it becomes selected. Role 1 carries the selection state,
// so changes of value under role 0 and deselections end at the second test.
void CWAEditorScreen::onParameterUpdated(Param* param, int dataRole)
{
    if (!param) {
        qWarning() << Q_FUNC_INFO << "param is null";
        return;
    }
    if (dataRole != 1 || !param->value(1).toBool())
        return;
    // A parameter can belong to several groups, so the row is brought into view in each of their
    // sections. The page supplies the position, which is a null point for a parameter without a
    // check box row.
    for (ParamGroup* group : param->groups()) {
        CWAParametersPage* page = m_pages.value(group);
        if (page)
            m_tabsWidget->ensureSectionItemVisible(group->name(), page->findParamPosition(param));
        else
            qWarning() << Q_FUNC_INFO << "page not found";
    }
}

void CWAEditorScreen::onConfigurationProcessingFailed()
{
    m_prompt.warn(wizardTitle(), m_producer->lastError());
}

void CWAEditorScreen::onProfileSelected(int index)
{
    switch (m_profileModel->getAction(index)) {
    case CWAProfileModel::SaveAs: saveSettingsToProfile(); break;
    case CWAProfileModel::Export: exportProfileSettings(); break;
    case CWAProfileModel::Import: importProfileSettings(); break;
    // A saved profile has the action Invalid, as updateProfileButtonsVisibility relies on, so its
    // row arrives here and is loaded by its text.
    default: loadProfile(index); break;
    }
}

// Action rows do not come here, so m_lastProfileRow goes on pointing at a profile while the
// selector shows Save As, Export or Import.
void CWAEditorScreen::loadProfile(int row)
{
    m_producer->loadConfigurationProfile(m_profileSelector->itemText(row));
    m_lastProfileRow = row;
}

void CWAEditorScreen::onProfileIndexChanged(int)
{
    updateProfileButtonsVisibility();
}

void CWAEditorScreen::updateProfileButtonsVisibility()
{
    // The current row is asked, not m_lastProfileRow, so Update and Delete disappear as soon as a
    // menu action is shown. The line between them goes with them.
    const bool saved = m_profileModel->getAction(m_profileSelector->currentIndex()) == CWAProfileModel::Invalid;
    m_btnUpdateProfile->setVisible(saved);
    m_btnDeleteProfile->setVisible(saved);
    m_line->setVisible(saved);
}

// The selector already shows the action's row when an action starts, and this puts the profile's
// row back. No activated signal follows, so the profile is not loaded again and values changed
// since then stay in the producer.
void CWAEditorScreen::backToLastProfile()
{
    m_profileSelector->setCurrentIndex(m_lastProfileRow);
}

void CWAEditorScreen::selectProfileMenuItem(const QString& name)
{
    const int row = m_profileSelector->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // For a name that is not listed findText gives -1, which leaves the selector without a current
    // row. m_lastProfileRow then keeps its former value, so it stays usable as a row.
    m_profileSelector->setCurrentIndex(row);
    if (row >= 0)
        m_lastProfileRow = row;
}

// Writes the producer's present values under the loaded profile's name without asking first.
void CWAEditorScreen::onButtonUpdateProfileClicked()
{
    m_producer->saveConfigurationProfile(m_profileSelector->itemText(m_lastProfileRow));
}

void CWAEditorScreen::onButtonDeleteProfileClicked()
{
    // Read before the removal, since afterwards the row is gone or holds another profile.
    const QString name = m_profileSelector->itemText(m_lastProfileRow);
    const QString question = QStringLiteral("\"") + tr("Do you want to delete a profile with the name ")
                             + QStringLiteral("\"") + name + QStringLiteral("\"");
    if (m_prompt.ask(wizardTitle(), question, {tr("Yes"), tr("No")}, kNo, kNo) != kYes)
        return;
    m_profileModel->removeProfile(name);
    m_producer->removeProfile(name);
    // Moving to row 0 loads nothing by itself, hence the direct call to loadProfile. That call
    // also resets m_lastProfileRow, which still has the number of the removed row.
    m_profileSelector->setCurrentIndex(0);
    updateProfileButtonsVisibility();
    loadProfile(0);
}

void CWAEditorScreen::saveSettingsToProfile()
{
    const std::optional<QString> entered =
        m_prompt.askText(wizardTitle(), tr("Please enter the name of a new profile"), QString());
    // A cancelled prompt gives no value and a blank name is treated the same way: the selector
    // returns to the profile and nothing is saved.
    if (!entered || entered->trimmed().isEmpty()) {
        backToLastProfile();
        return;
    }
    const QString name = *entered;
    // Trimmed for this test, so "Default" with spaces around it is refused too. The name itself is
    // used as typed.
    if (name.trimmed() == kDefaultProfile) {
        m_prompt.warn(wizardTitle(),
                      tr("The profile \"Default\" holds the model's own values and cannot be replaced."));
        backToLastProfile();
        return;
    }
    // The question comes up just for a name already taken, because && stops at the first false
    // test.
    if (m_producer->availableProfiles().contains(name)
        && m_prompt.ask(wizardTitle(), tr("A profile named \"%1\" exists already. Replace its values?").arg(name),
                        {tr("Yes"), tr("No")}, kNo, kNo)
               != kYes) {
        backToLastProfile();
        return;
    }
    // The name must be in the list before selectProfileMenuItem can find its row, and the values
    // must be saved before loadProfile reads them back.
    m_profileModel->addProfile(name);
    m_producer->saveConfigurationProfile(name);
    selectProfileMenuItem(name);
    loadProfile(m_profileSelector->currentIndex());
}

void CWAEditorScreen::exportProfileSettings()
{
    // The current row is the Export entry itself, so the name comes from the profile last loaded.
    const QString name = m_profileSelector->itemText(m_lastProfileRow);
    const QString file =
        m_prompt.saveFileName(tr("Save File"), desktopFolder() + QLatin1Char('/') + name, profileFilter());
    // Done before the file name is tested, so the selector returns to the profile after a
    // cancelled dialog as well.
    backToLastProfile();
    if (!file.isEmpty())
        m_producer->exportConfigurationProfile(file, name);
}

void CWAEditorScreen::importProfileSettings()
{
    const QString file = m_prompt.openFileName(tr("Import File"), desktopFolder(), profileFilter());
    if (file.isEmpty()) {
        backToLastProfile();
        return;
    }
    QString reason;
    // Just the name is read at this point, so each refusal below leaves the present values and the
    // profile list untouched. An empty name means the file could not be used; the reason is added
    // to the warning when there is one.
    const QString name = m_producer->readConfigurationProfileName(file, &reason);
    if (name.isEmpty()) {
        m_prompt.warn(kAcceleratorTitle, tr("Cabinet profile file is invalid and can not be opened.")
                                             + (reason.isEmpty() ? QString() : "\n" + reason));
        backToLastProfile();
        return;
    }
    if (name == kDefaultProfile) {
        m_prompt.inform(kAcceleratorTitle, tr("It is not possible to import a profile with name ")
                                               + QStringLiteral("\"%1\"").arg(kDefaultProfile));
        backToLastProfile();
        return;
    }
    if (m_producer->availableProfiles().contains(name)
        && m_prompt.ask(kAcceleratorTitle,
                        tr("There is already profile with the name ") + QStringLiteral("\"%1\"").arg(name)
                            + tr(" in the list. Do you want to overwrite it?"),
                        {tr("Yes"), tr("No")}, kNo, kNo)
               != kYes) {
        backToLastProfile();
        return;
    }
    // The file's values become a saved profile of their own, listed and current.
    m_producer->importConfigurationProfile(file);
    // Saving follows the import because it stores the values the producer holds at that moment.
    m_producer->saveConfigurationProfile(name);
    m_profileModel->addProfile(name);
    // No load follows, unlike in saveSettingsToProfile, since the import has already given the
    // producer these values. The call also makes the new row the one that Update, Delete and
    // Export work on.
    selectProfileMenuItem(name);
}

// The messages are shown just on failure, one to a line after the failure text; on success they
// are dropped.
void CWAEditorScreen::reportOutcome(bool done, const QString& success, const QString& failure,
                                    const std::list<std::string>& messages)
{
    if (done) {
        m_prompt.inform(tr("Success"), success);
        return;
    }
    QString text = failure;
    for (const std::string& message : messages)
        text += QStringLiteral("\n  * ") + QString::fromStdString(message);
    m_prompt.inform(tr("Failure"), text);
}

void CWAEditorScreen::warnUnbuilt()
{
    // A check of the export has shown its own message already; the reason is added only where
    // the export was silent about it.
    const QString& reason = m_producer->silentExportReason();
    m_prompt.warn(kApplicationTitle, reason.isEmpty() ? tr("Unable to build cabinet assembly")
                                                      : tr("Unable to build cabinet assembly: %1").arg(reason));
}

// Exports first, so a cabinet that cannot be built is reported even when no project is open. The
// copies are then placed side by side along y, and the inserts run as one command.
void CWAEditorScreen::onAddAssemblyToProject()
{
    const std::shared_ptr<CAssembly> exported = m_producer->exportCabinet();
    if (!exported) {
        warnUnbuilt();
        return;
    }
    CProject* project = currentProject();
    if (!project) {
        m_prompt.warn(kApplicationTitle, tr("No project is open: open one to add the cabinet to."));
        return;
    }
    // Stops before the quantity is read while the field or a cell editor holds refused text. No
    // message is needed, because the reason line shows why.
    if (!m_entries->allTaken())
        return;
    const int count = m_quantity->count();
    const ItemIdentifier projectId = identifierOf(*project);
    // baseName ends at the first dot, so a model file "base.v2.xml" gives "base" as the stem for
    // the generated names.
    const QString baseName = QFileInfo(m_configurationPath).baseName();
    // Selection, level change and inserts go into one command so that a single undo takes back the
    // whole Add. The pointer is a raw one: a return placed between here and executeCommand would
    // leak it.
    auto* nested = new CNestedCommands;
    double left = besideTheLastAssembly(*project, *exported);
    int unplaced = 0;
    double modelLeft = 0.0;
    for (int i = 0; i < count; ++i) {
        // Each turn takes its own clone, since name and position differ from copy to copy and the
        // export must keep the model's position for the next.
        std::unique_ptr<IAssembly> copy(exported->clone(true, false));
        const std::string name = Utils::NameGenerator::generateName(baseName).toUtf8().toStdString();
        copy->setName(name);
        // The room does not grow for an insert: a cabinet that would leave it keeps the model's place.
        geometry::Vec3 at = copy->getCoordinates();
        // With a room 3000 wide, left at 1200 and three cabinets of 900, the first stands at 1200
        // and the second at 2100, ending exactly at 3000, which still fits. The third would end at
        // 3900, so it keeps the model's coordinates. left moves just for a copy that was placed.
        const double width = copy->getDimensions().y;
        if (left + width <= project->getProjectDimension().y) {
            at.y = left;
            copy->setCoordinates(at);
            left += width;
        } else {
            ++unplaced;
            // The clones come from the same export, so this is the same number for each unplaced
            // copy and one value is enough for the message.
            modelLeft = at.y;
        }
        // The project becomes the selection and the current container once: an insert changes
        // neither, so each copy goes into the project, and the views and the tree go to its
        // level once instead of once a copy.
        if (i == 0) {
            nested->pushCommand(CSelectItemsCommand::create(projectId, false));
            nested->pushCommand(CChangeCurrentLevelCommand::create(eProjectLevel, projectId, true));
        }
        // The insert keeps a copy of its own.
        nested->pushCommand(new CInsertObjectCommand(eAssemblyItem, name, copy.get(), ItemIdentifier(), false));
    }
    std::list<std::string> messages;
    const bool done = CController::getController()->executeCommand(nested, &messages);
    QString success = tr("The item was successfully moved.");
    // A copy without room beside the others is still inserted, so the note extends the success
    // text instead of making the Add a failure.
    if (unplaced > 0)
        success += QLatin1Char('\n') + fullRoomText(unplaced, count, modelLeft, project->getUnits() == eUnits::eImperial);
    reportOutcome(done, success, tr("The item was not moved because of error(s):"), messages);
}

// For unplaced 1 and count 3 the text says that 1 of the 3 cabinets stand at the given Left. The
// value is followed by an inch mark in an imperial project and by mm otherwise.
QString CWAEditorScreen::fullRoomText(int unplaced, int count, double left, bool imperial)
{
    const QString at = FractionSpinBox::s_textFromValue(left, imperial) + (imperial ? QStringLiteral("\"") : tr(" mm"));
    return tr("The room has no width left beside the last cabinet: %1 of the %2 cabinets stand at Left %3, "
              "where the model places them.")
        .arg(unplaced)
        .arg(count)
        .arg(at);
}

void CWAEditorScreen::onMergeIntoExistingAssembly()
{
    if (!m_entries->allTaken())
        return;
    CProject* project = currentProject();
    // The null test must come first, since the count is read through the pointer. Both cases lead
    // to the same offer to add instead; onAddAssemblyToProject tests the project again and gives
    // its own warning when there is none.
    if (!project || project->getAssembliesCount() == 0) {
        if (m_prompt.ask(kApplicationTitle,
                         tr("It is not possible to merge a new cabinet because there are no assemblies in the "
                            "project. Do you want to Add new cabinet instead of Merge?"),
                         {tr("Yes"), tr("No")}, kNo, kNo)
            == kYes)
            onAddAssemblyToProject();
        return;
    }
    const std::shared_ptr<CAssembly> exported = m_producer->exportCabinet();
    if (!exported) {
        warnUnbuilt();
        return;
    }
    std::unique_ptr<IAssembly> copy(exported->clone(true, false));
    // The merge command takes a CAssembly, while clone is held as an IAssembly. prepared merely
    // borrows the object: copy owns it until the function returns, which is after the command has
    // run.
    auto* prepared = dynamic_cast<CAssembly*>(copy.get());
    CNestedCommands* command = nullptr;
    // With one assembly the target is plain and no dialog opens; with more the user picks it.
    if (project->getAssembliesCount() == 1) {
        int id = 0;
        if (CAssembly* target = project->getAssemblyByNumber(0, id))
            command = CMergeAssembliesCommand::create(prepared, identifierOf(*target));
    } else {
        MergeAssembliesDialog dialog(ItemIdentifier(), this);
        if (dialog.exec() == QDialog::Accepted)
            command = CMergeAssembliesCommand::create(prepared, dialog.selectedAssembly());
    }
    // Null after a cancelled dialog or when no command was created. The function then ends without
    // a message, as nothing in the project has changed.
    if (!command)
        return;
    std::list<std::string> messages;
    const bool done = CController::getController()->executeCommand(command, &messages);
    reportOutcome(done, tr("The items were successfully merged."), tr("The items were not merged because of error(s):"),
                  messages);
}

// Draws the frame and still passes the event on. Returning true for the paint event would keep it
// from the container.
bool CWAEditorScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_previewContainer && event->type() == QEvent::Paint)
        utilities::Effects::dropShadow(m_previewContainer, utilities::Effects::kBorderWidth,
                                       utilities::Effects::kBorderColor, utilities::Effects::kBackgroundColor,
                                       utilities::Effects::kBorderRadius, utilities::Effects::kBackgroundColor);
    return QWidget::eventFilter(watched, event);
}

} // namespace CabinetBuilder
