/*
 * Runs a panel for the current item, with sections for name, size and notes and a row of actions;
 * m_kind supplies the texts and switches that differ between kinds of item. Model changes enter
 * through RealUpdate(), which reloads the sections or, in dimension mode, only enables or disables
 * the form. An edit goes through applySection(), which notes the section in m_applying so that
 * RealApply() overwrites that part alone. The clone, mirror and delete actions build a command,
 * put a level change in front where needed and run it through execute(), which shows the messages
 * of a refusal.
 */
#include "Forms/ContainerItemForm.h"

#include "Forms/AddToLibrarySupport.h"
#include "Forms/BoardPanelSupport.h"
#include "Forms/CloneAndSpace.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Forms/PanelSections.h"
#include "ui/dockable-tool-panel/ItemPanelSupport.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/ContainerUpdateValues.h"
#include "commands/DimLineActionDetails.h"
#include "commands/IController.h"
#include "commands/VerificationMessageBox.h"

#include "Model/CAssembly.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IModel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPanelMargin = 15;
constexpr int kPanelSpacing = 6;
constexpr int kSizeWidgetMaximumHeight = 411;
constexpr int kNotesMinimumHeight = 40;

// The object names are the keys that actionButton() searches for, so a renamed entry must be
// renamed at its callers too. The doubled ampersand shows as a single one on a button, where one
// alone would mark a shortcut letter.
const std::pair<const char*, const char*> kActions[] = {
    {"resizeButton", QT_TRANSLATE_NOOP("ContainerItemForm", "Resize")},
    {"addSpaceButton", QT_TRANSLATE_NOOP("ContainerItemForm", "Add Space")},
    {"addToLibraryButton", QT_TRANSLATE_NOOP("ContainerItemForm", "Add to Library")},
    {"deleteButton", QT_TRANSLATE_NOOP("ContainerItemForm", "Delete")},
    {"cloneButton", QT_TRANSLATE_NOOP("ContainerItemForm", "Clone")},
    {"cloneAndSpaceButton", QT_TRANSLATE_NOOP("ContainerItemForm", "Clone && Space")},
    {"cloneAndMirrorButton", QT_TRANSLATE_NOOP("ContainerItemForm", "Clone && Mirror")},
};

} // namespace

ContainerItemForm::ContainerItemForm(const Kind& kind, QWidget* parent)
    : AbstractDockablePanelForm(parent), m_kind(kind)
{
    setupUi();
    // The size section is the standing default: an apply that does not come through applySection()
    // is taken as an edit of size and location.
    m_applying = m_sizeWidget;
    ItemPanelSupport::replaceActionsLayout(m_actionsPage);
    m_nameWidget->setupSections(GeneralDimLocWidget::kNameSection);
    m_nameWidget->setTargetItem(kindText(m_kind.targetItem));
    m_sizeWidget->setupSections(GeneralDimLocWidget::kLocationAndSizeSection);
    m_sizeWidget->setStepButtonsVisibility(false);
    m_notesWidget->setupSections(GeneralDimLocWidget::kNotesSection);
    setDefaults();
    setWindowTitle(kindText(m_kind.title));

    // Each section applies its own edit alone.
    for (GeneralDimLocWidget* widget : {m_sizeWidget, m_nameWidget, m_notesWidget})
        connect(widget, &GeneralDimLocWidget::Verified, this, [this, widget] { applySection(widget); });
    connect(actionButton("addToLibraryButton"), &QPushButton::clicked, this, &ContainerItemForm::onAddToLibrary);
    connect(actionButton("cloneButton"), &QPushButton::clicked, this, &ContainerItemForm::onClone);
    connect(actionButton("deleteButton"), &QPushButton::clicked, this, &ContainerItemForm::onDelete);
    connect(actionButton("cloneAndSpaceButton"), &QPushButton::clicked, this, &ContainerItemForm::onCloneAndSpace);
    connect(actionButton("cloneAndMirrorButton"), &QPushButton::clicked, this,
            &ContainerItemForm::onCloneAndMirror);
}

void ContainerItemForm::loadFirstTime()
{
    Update({CActionInfo(eAllItems, nullptr)});
}

// Texts from the kind are looked up under the kind's own class name, while tr() in this class uses
// the context ContainerItemForm. A kind's texts must therefore be registered for translation under
// its className.
QString ContainerItemForm::kindText(const char* text) const
{
    return QCoreApplication::translate(m_kind.className, text);
}

// Creates the three sections and the actions page from top to bottom. It reads m_kind throughout,
// and the constructor depends on the section pointers being set when it returns.
void ContainerItemForm::setupUi()
{
    setObjectName(QString::fromLatin1(m_kind.className));
    resize(m_kind.initialSize);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_4"));
    layout->setSpacing(kPanelSpacing);
    layout->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);

    auto* header = new QLabel(kindText(m_kind.headerText), this);
    header->setObjectName(QStringLiteral("nameSectionLabel"));
    header->setAccessibleName(QString::fromLatin1(m_kind.headerAccessibleName));
    layout->addWidget(header);
    m_nameWidget = new GeneralDimLocWidget(this);
    m_nameWidget->setObjectName(QStringLiteral("nameWidget"));
    layout->addWidget(m_nameWidget);

    QWidget* sizePage = PanelSections::foldout(layout, "dimensionsFoldoutWidget", "dimensionsContentWidget",
                                               tr("Size & Location"), true);
    auto* sizeLayout = new QVBoxLayout(sizePage);
    sizeLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    sizeLayout->setContentsMargins(m_kind.sizePageMargins);
    m_sizeWidget = new GeneralDimLocWidget(sizePage);
    m_sizeWidget->setObjectName(QStringLiteral("sizeAndLocationWidget"));
    m_sizeWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_sizeWidget->setMostHeight(kSizeWidgetMaximumHeight);
    sizeLayout->addWidget(m_sizeWidget);
    layout->addWidget(PanelSections::line(this, "line"));

    // Kept as a member because actionButton() searches this page for its buttons.
    m_actionsPage = PanelSections::foldout(layout, "actionsFoldoutWidget", "actionsContentWidget", tr("Actions"), true);
    auto* actionsLayout = new QVBoxLayout(m_actionsPage);
    actionsLayout->setObjectName(QStringLiteral("verticalLayout"));
    actionsLayout->setSpacing(1);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [objectName, text] : kActions)
        actionsLayout->addWidget(PanelSections::tertiaryButton(m_actionsPage, objectName, tr(text)));
    layout->addWidget(PanelSections::line(this, "line_2"));

    QWidget* notesPage = PanelSections::foldout(layout, "notesFoldoutWidget", "notesContentWidget", tr("Notes"), false);
    auto* notesLayout = new QVBoxLayout(notesPage);
    notesLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    notesLayout->setContentsMargins(m_kind.notesPageMargins);
    m_notesWidget = new GeneralDimLocWidget(notesPage);
    m_notesWidget->setObjectName(QStringLiteral("notesWidget"));
    m_notesWidget->setMinimumHeight(kNotesMinimumHeight);
    notesLayout->addWidget(m_notesWidget);
    // The expanding spacer takes the height left over, so the sections stay at the top of a tall
    // panel.
    layout->addSpacerItem(new QSpacerItem(m_kind.endSpacer.width(), m_kind.endSpacer.height(), QSizePolicy::Minimum,
                                          QSizePolicy::Expanding));
}

// The search goes through all levels below the page, so a button is found however deeply it is
// nested. A name not present gives null, and the callers here use the result unchecked.
QPushButton* ContainerItemForm::actionButton(const char* objectName) const
{
    return m_actionsPage->findChild<QPushButton*>(QString::fromLatin1(objectName));
}

GeneralDimLocWidget* ContainerItemForm::getDimLocWidget() const
{
    return m_sizeWidget;
}

// The class name of the kind serves three ends: object name, translation context and this message
// group.
QString ContainerItemForm::getMessageGroup() const
{
    return QString::fromLatin1(m_kind.className);
}

void ContainerItemForm::setDefaults()
{
    m_nameWidget->SetDefault();
    m_sizeWidget->SetDefault();
    m_notesWidget->SetDefault();
}

// The set belongs to the kind, so kinds can follow different model changes with the same code; a
// source not listed gives false.
bool ContainerItemForm::FilterUpdateSources(eElementChangeSource source) const
{
    return m_kind.sources.count(source) > 0;
}

// The sections are switched one by one because Qt keeps a widget that was disabled explicitly
// disabled when its parent is enabled again. Enabling the form alone would leave them dead after
// an earlier call with false.
void ContainerItemForm::setEditable(bool editable)
{
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_nameWidget),
                            static_cast<QWidget*>(m_sizeWidget), static_cast<QWidget*>(m_notesWidget)})
        widget->setEnabled(editable);
}

// Dimension mode changes only whether the form is enabled and leaves the loaded values alone. A
// change of the project item clears the sections first, so nothing from the item shown before
// remains; other sources load straight over the old values.
void ContainerItemForm::RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    if (source == eDimensionMode) {
        updateForDimensionMode(*model, details);
        return;
    }
    if (source == eProjectItem)
        setDefaults();
    load(*model);
}

// Reacts to update actions only; missing details or another action type leave the form as it is.
// It switches the form alone, not the sections' own flags, unlike setEditable().
void ContainerItemForm::updateForDimensionMode(IModel& model, ActionDetails* details)
{
    if (!details || details->actionType != ActionDetails::eUpdateAction)
        return;
    // The kind decides whether the drawings of the project or of the current assembly count. The
    // casts give both branches one type and keep a null pointer null, which the next test relies
    // on.
    const CDimensionDrawingMixinCollection* drawings =
        m_kind.projectDrawings ? static_cast<CDimensionDrawingMixinCollection*>(model.getCurrentProject())
                               : static_cast<CDimensionDrawingMixinCollection*>(model.getCurrentAssembly());
    if (!drawings || drawings->hasOpenDrawing()) {
        setEnabled(false);
        return;
    }
    // Details of another type fall through and leave the enabled state unchanged.
    if (const auto* dimension = dynamic_cast<const DimLineActionDetails*>(details))
        setEnabled(IsDimensionEntered(&model, dimension->viewNumber));
}

// Without a project or a current item the panel is disabled and reset, so no values of a former
// item stay visible. Otherwise the sections' members are filled first and UpdateUI() is called on
// each section after that.
void ContainerItemForm::load(IModel& model)
{
    IEntity* item = model.getCurrentProject() ? currentItem(nullptr) : nullptr;
    if (!item) {
        setEditable(false);
        setDefaults();
        return;
    }
    setEditable(true);
    m_nameWidget->m_name = QString::fromStdString(item->getName());
    loadItem(*item, model);
    BoardPanelSupport::loadBox(*m_sizeWidget, *item);
    m_sizeWidget->UpdateUI();
    m_nameWidget->UpdateUI();
    m_notesWidget->UpdateUI();
    m_sizeWidget->SetAllGreen();
    // These two buttons are disabled in their own right, so they stay grey although
    // setEditable(true) has just enabled the form around them. Nothing here enables them again,
    // since the kind of a panel does not change between loads.
    if (!m_kind.resizeActions) {
        actionButton("resizeButton")->setEnabled(false);
        actionButton("addSpaceButton")->setEnabled(false);
    }
}

// Stores what the notes and size sections need besides the item's box: notes, units, whether the
// units are settled, and the frame. The notes are only put in the member here; showing them is
// left to UpdateUI().
void ContainerItemForm::loadFrame(const std::string& notes, bool imperial, bool settled,
                                  const geometry::Vec3& origin, const geometry::Vec3& containerSize)
{
    m_notesWidget->m_notes = QString::fromStdString(notes);
    m_sizeWidget->setImperial(imperial);
    m_sizeWidget->m_modeSettled = settled;
    BoardPanelSupport::showFrame(*m_sizeWidget, origin, containerSize);
}

// The name is checked whichever section is being applied, so a size edit is also refused while the
// name in the panel cannot be accepted. Without a current item there is nothing to apply to and
// the result is false.
bool ContainerItemForm::RealVerify()
{
    ItemIdentifier identifier;
    if (!currentItem(&identifier))
        return false;
    return BoardPanelSupport::takeUniqueName(*m_nameWidget, identifier);
}

// Returns a new command for the caller to run, or null without a current item. With m_applying on
// the name section, for example, the command carries the typed name but the coordinates,
// dimensions and notes the item already has.
ICommand* ContainerItemForm::RealApply()
{
    IEntity* item = currentItem(nullptr);
    if (!item)
        return nullptr;
    // The command holds the item's own values; only the section edited overwrites its part, so
    // that a size refused or left disagreeing is never written with a name or notes.
    const UpdateCommand update = newUpdateCommand(*item);
    ContainerUpdateValues& values = *update.values;
    if (m_applying == m_nameWidget)
        values.name = m_nameWidget->m_name.toStdString();
    if (m_applying == m_notesWidget)
        values.notes = m_notesWidget->m_notes.toStdString();
    if (m_applying == m_sizeWidget) {
        // When the fields give no box, position and size are written as zeros rather than left at
        // the item's old values, and the validity test further down then sees an edit without a
        // region.
        const std::optional<CCL::BoundingBox> local = BoardPanelSupport::localBox(*m_sizeWidget, *item);
        values.coordinates = local ? local->position : geometry::Vec3{};
        values.dimensions = local ? local->size : geometry::Vec3{};
        values.fractional = m_sizeWidget->m_imperial;
        // Units become settled only by applying the size section; a new name or note does not fix
        // them. The widget and the command are marked together so that the panel agrees with the
        // item.
        m_sizeWidget->m_modeSettled = true;
        values.fractionFixed = true;
    }
    // An apply from the panel shows a hidden item again.
    values.hidden = false;
    // Not valid without a region: handed back bare, so that the form blinks without applying.
    if (!update.command->isValid())
        return update.command;
    // The group is needed even for a single command, because the marker is set on the group.
    auto* nested = new CNestedCommands;
    nested->setAutoResizeMarker(1);
    nested->pushCommand(update.command);
    return nested;
}

void ContainerItemForm::EnterNotVierifiedState(std::list<std::string>& messages)
{
    ItemPanelSupport::writeErrorLines(*this, messages);
}

void ContainerItemForm::LeaveNotVierifiedState()
{
    eraseAllMessages();
}

// Only the texts of the size section are painted, also when another section was edited. The colour
// is read without a check, so the pointer must not be null.
void ContainerItemForm::onBlinking(QColor* p_pColor)
{
    ItemPanelSupport::paintTexts(m_sizeWidget, *p_pColor);
}

// The display changes at once, but the item takes over the new units only if the size section
// verifies. An inch value showing as a fraction, for example, turns decimal on screen even when an
// invalid field keeps it from being applied.
void ContainerItemForm::switchUnits()
{
    m_sizeWidget->setImperial(!m_sizeWidget->m_imperial);
    m_sizeWidget->UpdateFractional();
    if (m_sizeWidget->IsVerified(true))
        applySection(m_sizeWidget);
}

// RealApply() reads m_applying, so it must be set before VerifyAndApply() and hold for the whole
// call. It goes back to the size section afterwards, or a later apply from elsewhere would write
// the wrong part.
void ContainerItemForm::applySection(GeneralDimLocWidget* edited)
{
    m_applying = edited;
    VerifyAndApply();
    m_applying = m_sizeWidget;
}

// Callers must go on with the returned command, which is either the one passed in or a group that
// contains it. If the item's level is current or invalid, the command comes back unwrapped. If the
// project level is current and the item belongs to an assembly's level, the group first changes to
// that level with the item's parent as container, then runs the command.
ICommand* ContainerItemForm::atContainerLevel(ICommand* command, const ItemIdentifier& identifier) const
{
    const eHierarchyLevelType level = ItemIdentifier::getHierarchLevelFromId(identifier);
    if (level == eInvalidLevel || level == GET_CONTROLLER()->accessModel()->getCurrentLevel())
        return command;
    // A copy is converted, since convert2ParentIdent() changes the object it is called on and the
    // original still names the item.
    ItemIdentifier container(identifier);
    container.convert2ParentIdent();
    auto* nested = new CNestedCommands;
    nested->pushCommand(CChangeCurrentLevelCommand::create(level, container, true));
    nested->pushCommand(command);
    return nested;
}

// Messages are shown only when the controller refuses the command; those collected by a successful
// run are dropped.
void ContainerItemForm::execute(ICommand* command)
{
    std::list<std::string> messages;
    if (!GET_CONTROLLER()->executeCommand(command, &messages))
        VerificationMessageBox::show(this, messages);
}

// The default lets every delete through. ItemDeleteAction() asks here before it looks for the
// item, and an answer of false ends the delete without a message.
bool ContainerItemForm::mayDelete() const
{
    return true;
}

// Does nothing without a current item. An invalid level that differs from the current one takes
// the second branch too, where atContainerLevel() hands the plain delete back without a level
// change.
void ContainerItemForm::ItemDeleteAction()
{
    ItemIdentifier identifier;
    if (!mayDelete() || !currentItem(&identifier))
        return;
    // Behind a level change the plain delete: the change comes first and its undo last.
    const eHierarchyLevelType level = ItemIdentifier::getHierarchLevelFromId(identifier);
    if (level == GET_CONTROLLER()->accessModel()->getCurrentLevel())
        execute(CDeleteObjectCommand::create(identifier));
    else
        execute(atContainerLevel(new CDeleteObjectCommand(identifier), identifier));
}

void ContainerItemForm::onDelete()
{
    ItemDeleteAction();
}

void ContainerItemForm::onClone()
{
    ItemIdentifier identifier;
    if (currentItem(&identifier))
        execute(atContainerLevel(CCloneObjectCommand::create(identifier, nullptr, QString(), 0.0, 0), identifier));
}

// The kind decides whether the mirrored copy is made at the level of the item's container or at
// whatever level is current.
void ContainerItemForm::onCloneAndMirror()
{
    ItemIdentifier identifier;
    if (!currentItem(&identifier))
        return;
    ICommand* mirror = CCloneAndMirrorObjectCommand::create(identifier);
    execute(m_kind.mirrorAtContainerLevel ? atContainerLevel(mirror, identifier) : mirror);
}

// Does not use execute(), because runDialog() runs the copies and shows refusals itself.
void ContainerItemForm::onCloneAndSpace()
{
    ItemIdentifier identifier;
    if (IEntity* item = currentItem(&identifier))
        CloneAndSpace::runDialog(this, *item, identifier);
}

void ContainerItemForm::onAddToLibrary()
{
    if (IEntity* item = currentItem(nullptr))
        AddToLibrarySupport::storeCopyOf(this, *item);
}

// Null when none of the three sections has the focus; both callers test for that.
GeneralDimLocWidget* ContainerItemForm::focusedSection() const
{
    return GeneralDimLocWidget::focusedOf({m_nameWidget, m_sizeWidget, m_notesWidget});
}

// Returns false with the reason filled in when an edit cannot be taken. With no section focused
// and no size refusal standing, there is nothing to apply and the answer is true.
bool ContainerItemForm::applyFocusedEditor(QString& reason)
{
    GeneralDimLocWidget* section = focusedSection();
    // A size left refused while the user typed elsewhere in the panel stands first.
    if (!BoardPanelSupport::refusedSizeBesides(*m_sizeWidget, section, reason))
        return false;
    return !section || section->applyFocusedEdit(reason);
}

// Only asks and applies nothing. Text counts as pending just in the focused section, so a panel
// without focus reports none.
bool ContainerItemForm::holdsPendingEdit() const
{
    const GeneralDimLocWidget* section = focusedSection();
    return section && section->holdsTypedText();
}

QWidget* ContainerItemForm::refusedEditor() const
{
    // The field a size refusal stands under, whichever field the user went on to.
    return m_sizeWidget->shownRefusalField();
}
