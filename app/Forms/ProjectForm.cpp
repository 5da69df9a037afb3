/*
 * Shows the current project's name, sizes, units, dates, customer, notes and preview image, and
 * applies edits to them. Data comes in through fillProjectData, when the panel is shown or a
 * project update is reported, and goes out through updateProjectInformation, which puts all the
 * fields into one command. Setters called by the program run between startManualUpdate and
 * endManualUpdate, so the change handlers do not take them for edits. While the panel's own
 * command runs, m_ownApply stops it from reloading itself. Text still being typed survives a
 * reload and can be applied on request by applyFocusedEditor.
 */
#include "Forms/ProjectForm.h"

#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"
#include "Widgets/CharacterLimit.h"

#include "Forms/PanelSections.h"
#include "Forms/ProjectPreviewImageWidget.h"
#include "Widgets/PendingEdits.h"
#include "Onboarding/CCustomerComboBox.h"
#include "Onboarding/Validator.h"
#include "Model/DALUtils.h"
#include "Utils/ResourceLoader.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"
#include "ui/widgets/SwitchWidget.h"

#include "commands/ActionDetails.h"
#include "commands/CController.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "commands/VerificationMessageBox.h"

#include "Model/ICustomerInfo.h"
#include "Model/IModel.h"
#include "Model/CProject.h"

#include "CDatabase.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

// Looked up afresh on each call and not stored, so the form follows a change of project. The
// result is null when no project is current, which callers have to test.
IProject* currentProject()
{
    return CController::getController()->accessModel()->getCurrentProject();
}

QLabel* tagLabel(QWidget* parent, const char* objectName, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setAccessibleName("lineEditTagLabel");
    return label;
}

QDateEdit* dateEdit(QWidget* parent, const char* objectName)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(objectName);
    edit->setCurrentSection(QDateTimeEdit::MonthSection);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat("MM/dd/yyyy");
    edit->setToolTip("MM/DD/YYYY");
    return edit;
}

FractionSpinBox* sizeBox(QWidget* parent, const char* objectName)
{
    auto* box = new CalculatorSpinBox(parent);
    box->setObjectName(objectName);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(3);
    return box;
}

// Shared by the three size rules. Zero and negative values are refused: 0 returns false with the
// failure text in message, while 12.5 returns true and empties message.
bool positive(double value, const QString& failure, QString& message)
{
    message = value > 0 ? QString() : failure;
    return value > 0;
}

// The date and time a newly built editor starts with, taken once.
const QDateTime& initialDateTime()
{
    static const QDateTime initial = QDateTimeEdit().dateTime();
    return initial;
}

} // namespace

ProjectForm::ProjectForm(QWidget* parent) : AbstractDockablePanelForm(parent)
{
    // The order matters: setupUi creates the editors that connectEditors and the lines after it
    // use.
    setupUi();
    connectEditors();
    m_unitsSwitch->setLeftLabel("<b>Imperial</b>");
    m_unitsSwitch->setRightLabel("<b>Metric</b>");
    m_unitsSwitch->setEnabled(false);
    connect(m_unitsSwitch, &SwitchWidget::activatedLeft, this, &ProjectForm::onSetImperialSystemOfUnits);
    connect(m_unitsSwitch, &SwitchWidget::activatedRight, this, &ProjectForm::onSetMetricSystemOfUnits);
    // Moved by the program: no edit to apply, even when a project is already current.
    startManualUpdate();
    m_unitsSwitch->activateLeft(false);
    endManualUpdate();
    setFractionalRepresentation(true);
    // Here -1 asks for the current project's own customer. Without a project the list stays
    // unfilled until a later load.
    loadCustomers(-1);
    utilities::ResourceLoader::loadAndApplyStylesheets(
        this, {QStringLiteral(":/styles/common"), QStringLiteral(":/styles/right-panels")});
}

// Hiding the children on the way out takes the focus from a field, whose editingFinished would
// then reach this form after its own part is gone.
ProjectForm::~ProjectForm()
{
    for (const QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void ProjectForm::setupUi()
{
    setObjectName("ProjectForm");
    setWindowTitle(tr("Project Information"));
    resize(324, 341);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout_2");
    layout->setContentsMargins(15, 15, 15, 15);

    auto* nameLabel = new QLabel(tr("Project Name"), this);
    nameLabel->setObjectName("projectNameSectionLabel");
    nameLabel->setAccessibleName("formNameLabel");
    layout->addWidget(nameLabel);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName("projectNameEdit");
    CharacterLimit::apply(*m_nameEdit, EditLimits::kMaxProjectNameLength);
    m_nameEdit->setClearButtonEnabled(true);
    m_nameEdit->setPlaceholderText(tr("Project Name"));
    layout->addWidget(m_nameEdit);

    QWidget* sizePage =
        PanelSections::foldout(layout, "dimensionsFoldoutWidget", "dimensionsContentWidget", tr("Dimensions"), false);
    auto* sizeLayout = new QVBoxLayout(sizePage);
    sizeLayout->setObjectName("verticalLayout_5");
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setObjectName("gridLayout_2");
    grid->addWidget(tagLabel(sizePage, "projectHeightLabel", tr("Height")), 0, 0);
    grid->addWidget(tagLabel(sizePage, "projectWidthLabel", tr("Width")), 0, 1);
    grid->addWidget(tagLabel(sizePage, "projectDepthLabel", tr("Depth")), 0, 2);
    m_heightBox = sizeBox(sizePage, "projectHeightSpinBox");
    m_widthBox = sizeBox(sizePage, "projectWidthSpinBox");
    m_depthBox = sizeBox(sizePage, "projectDepthSpinBox");
    grid->addWidget(m_heightBox, 1, 0);
    grid->addWidget(m_widthBox, 1, 1);
    grid->addWidget(m_depthBox, 1, 2);
    sizeLayout->addLayout(grid);
    // A size the field refuses says why right under the sizes.
    auto* entries = new EntryGuard(this);
    // The guard watches the three boxes together, so one reason line serves them all.
    entries->watch({m_heightBox, m_widthBox, m_depthBox});
    sizeLayout->addWidget(entries->reasonLine(sizePage));
    m_unitsSwitch = new SwitchWidget(sizePage);
    m_unitsSwitch->setObjectName("unitSystemSwitcher");
    sizeLayout->addWidget(m_unitsSwitch);
    layout->addWidget(PanelSections::line(this, "line"));

    QWidget* datesPage = PanelSections::foldout(layout, "datesFoldoutWidget", "datesContentWidget", tr("Dates"), false);
    auto* dates = new QGridLayout(datesPage);
    dates->setObjectName("gridLayout_4");
    dates->setContentsMargins(0, 0, 0, 0);
    dates->addWidget(tagLabel(datesPage, "projectDueDateLabel", tr("Due Date")), 0, 0);
    dates->addWidget(tagLabel(datesPage, "projectStartDateLabel", tr("Start Date")), 0, 1);
    dates->addWidget(tagLabel(datesPage, "projectDeliveryDateLabel", tr("Delivery Date")), 2, 0);
    m_dueDate = dateEdit(datesPage, "projectDueDateEdit");
    m_startDate = dateEdit(datesPage, "projectStartDateEdit");
    m_deliveryDate = dateEdit(datesPage, "projectDeliveryDateEdit");
    dates->addWidget(m_dueDate, 1, 0);
    dates->addWidget(m_startDate, 1, 1);
    dates->addWidget(m_deliveryDate, 3, 0);
    layout->addWidget(PanelSections::line(this, "line_2"));

    QWidget* previewPage = PanelSections::foldout(layout, "previewImageFoldoutWidget", "previewImageContentWidget",
                                                  tr("Preview Image"), false);
    auto* previewLayout = new QVBoxLayout(previewPage);
    previewLayout->setObjectName("verticalLayout_6");
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_preview = new ProjectPreviewImageWidget(previewPage);
    m_preview->setObjectName("projectPreviewImageWidget");
    m_preview->setMinimumSize(120, 120);
    previewLayout->addWidget(m_preview);
    layout->addWidget(PanelSections::line(this, "line_3"));

    QWidget* customerPage =
        PanelSections::foldout(layout, "customerFoldoutWidget", "customerContentWidget", tr("Customer"), false);
    auto* customerLayout = new QVBoxLayout(customerPage);
    customerLayout->setObjectName("verticalLayout_7");
    customerLayout->setContentsMargins(0, 0, 0, 0);
    m_customers = new CCustomerComboBox(customerPage);
    m_customers->setObjectName("customerListComboBox");
    m_customers->setAccessibleName("styledCombo");
    customerLayout->addWidget(m_customers);
    layout->addWidget(PanelSections::line(this, "line_4"));

    QWidget* notesPage = PanelSections::foldout(layout, "notesFoldoutWidget", "notesContentWidget", tr("Notes"), false);
    auto* notesLayout = new QHBoxLayout(notesPage);
    notesLayout->setObjectName("horizontalLayout_8");
    notesLayout->setContentsMargins(0, 0, 0, 0);
    m_notes = new QPlainTextEdit(notesPage);
    m_notes->setObjectName("notesTextEdit");
    TextLimit::apply(*m_notes, EditLimits::kMaxNoteLength);
    m_notes->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_notes->setMinimumSize(0, 40);
    notesLayout->addWidget(m_notes);
    // The spacer takes up the height left over, which keeps the sections together at the top of
    // the panel.
    layout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Has to run after setupUi. The handlers connected here are the route by which a user's edit
// reaches the project, and most of them first check that the change was not made by the program.
void ProjectForm::connectEditors()
{
    // The name and the notes apply once, as the sizes do: the name on Return or when it is left,
    // the notes (where Return is a line break) when they are left.
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &ProjectForm::onProjectNameEdited);
    connect(m_heightBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ProjectForm::onProjectHeightChanged);
    connect(m_widthBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ProjectForm::onProjectWidthChanged);
    connect(m_depthBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &ProjectForm::onProjectDepthChanged);
    connect(m_dueDate, &QDateEdit::dateChanged, this, &ProjectForm::onDueDateChanged);
    connect(m_startDate, &QDateEdit::dateChanged, this, &ProjectForm::onStartDateChanged);
    connect(m_deliveryDate, &QDateEdit::dateChanged, this, &ProjectForm::onDeliveryDateChanged);
    // StrongFocus accepts focus by Tab or click but not by the mouse wheel, which a spin box
    // accepts by default.
    for (QDateEdit* edit : {m_dueDate, m_startDate, m_deliveryDate})
        edit->setFocusPolicy(Qt::StrongFocus);
    connect(m_preview, &ProjectPreviewImageWidget::generatePreview, this, &ProjectForm::makeProjectPreviewSnapshot);
    connect(m_preview, &ProjectPreviewImageWidget::previewPixmapChanged, this,
            &ProjectForm::onProjectPreviewImageChanged);
    connect(m_preview, &ProjectPreviewImageWidget::autoGenerateOnSaveChanged, this,
            &ProjectForm::onAutoGenerateProjectPreviewOnSaveChanged);
    connect(this, &ProjectForm::projectPreviewImageGenerated, m_preview,
            &ProjectPreviewImageWidget::onPreviewImageGenerated);
    // The activated signal comes only from a choice made by the user, so refilling the list in
    // loadCustomers does not emit it.
    connect(m_customers, qOverload<int>(&QComboBox::activated), this, &ProjectForm::onProjectCustomerChanged);
    // QPlainTextEdit has no editingFinished signal, so eventFilter watches for the loss of focus
    // instead.
    m_notes->installEventFilter(this);
}

QString ProjectForm::getMessageGroup() const
{
    return QStringLiteral("ProjectForm");
}

// Reloads on each showing, so whatever changed while the panel was hidden is picked up. Afterwards
// the date fields are left with no section selected.
void ProjectForm::showEvent(QShowEvent* event)
{
    AbstractDockablePanelForm::showEvent(event);
    fillProjectData();
    for (QDateEdit* edit : {m_dueDate, m_startDate, m_deliveryDate})
        edit->setSelectedSection(QDateTimeEdit::NoSection);
}

// Copies the project into the editors. Name, sizes and notes are passed over while they hold typed
// text, so a reload in the middle of typing does not wipe it out. Without a project the fields
// stay as they are.
void ProjectForm::fillProjectData()
{
    IProject* project = currentProject();
    if (!project)
        return;
    // Everything up to endManualUpdate would otherwise count as edits: the first setDate that
    // changed a date would send a command built from fields that are only partly loaded.
    startManualUpdate();
    if (!holdsTypedText(m_nameEdit))
        m_nameEdit->setText(QString::fromStdString(project->getName()));
    m_dueDate->setDate(project->getDueDate());
    m_startDate->setDate(project->getStartDate());
    m_deliveryDate->setDate(project->getDeliveryDate());
    const geometry::Vec3 size = project->getProjectDimension();
    // A project's dimension holds height in x, width in y and depth in z. A project of (30, 24,
    // 12) shows 30 as height, 24 as width and 12 as depth. updateProjectInformation writes the
    // same order back.
    const std::pair<FractionSpinBox*, double> sizes[] = {
        {m_heightBox, size.x}, {m_widthBox, size.y}, {m_depthBox, size.z}};
    for (const auto& [box, value] : sizes)
        if (!holdsTypedText(box))
            box->setValue(value);
    const bool imperial = project->getUnits() == eUnits::eImperial;
    if (imperial)
        m_unitsSwitch->activateLeft(false);
    else
        m_unitsSwitch->activateRight(false);
    setFractionalRepresentation(imperial);
    if (!holdsTypedText(m_notes)) {
        const QString notes = QString::fromStdString(project->getProjectNotes());
        // When the note is too long to show whole, its full text is kept aside, because the editor
        // can no longer supply it when a command is built. For a note shown whole the copy is
        // emptied.
        m_notesShownInPart = TextLimit::showNote(*m_notes, notes, EditLimits::kMaxShownNoteLength) ? QString() : notes;
        // Text put in by the program must not look typed, or holdsTypedText would hold back the
        // next reload.
        m_notes->document()->setModified(false);
    }
    m_preview->init(project->getPreviewImage(), DALUtils::shouldAutoGeneratePreviewOnSave(project));
    loadCustomers(project->getCustomerInfoId());
    endManualUpdate();
}

// Refreshes the image and its save option alone, leaving the other editors untouched.
void ProjectForm::showPreviewImage()
{
    if (IProject* project = currentProject())
        m_preview->init(project->getPreviewImage(), DALUtils::shouldAutoGeneratePreviewOnSave(project));
}

// Reloads only for update actions on the project itself, and not for those the panel causes while
// m_ownApply is set. The base class is still given the whole list of records.
void ProjectForm::Update(const std::vector<CActionInfo>& records)
{
    for (const CActionInfo& record : records) {
        const ActionDetails* details = record.getDetails();
        if (!m_ownApply && record.getChangeSource() == eProjectItem && details
            && details->actionType == ActionDetails::eUpdateAction)
            fillProjectData();
    }
    AbstractDockablePanelForm::Update(records);
}

// Every caller sends the full set of fields, whichever one was edited. With refusal given, a
// failure is written there, one message to a line, and no box appears. Without it, the messages
// are shown to the user. Returns false without a project, in which case refusal is not written.
bool ProjectForm::updateProjectInformation(QString* refusal)
{
    IProject* project = currentProject();
    if (!project)
        return false;
    // Starts from the project's own values, not a copy of its tree.
    auto* command = new CUpdateProjectInfoCommand(project);
    // The values are read from the widgets, so they must already show the new state. That is why
    // the unit handlers switch the size boxes over before they call this.
    command->customerId = m_customers->getCurrentCustomerInfoId();
    command->name = m_nameEdit->text().toStdString();
    command->dueDate = m_dueDate->date();
    command->startDate = m_startDate->date();
    command->deliveryDate = m_deliveryDate->date();
    command->projectDimension = {m_heightBox->value(), m_widthBox->value(), m_depthBox->value()};
    command->units = m_unitsSwitch->leftChecked() ? eUnits::eImperial : eUnits::eMetric;
    // A note shown in part is kept whole.
    command->notes = (m_notes->isReadOnly() ? m_notesShownInPart : m_notes->toPlainText()).toStdString();
    command->previewImage = DALUtils::preparePreviewImage(m_preview->getCurrentImage());
    command->auxiliaryData[DALUtils::kAutoGenerateProjectPreviewOnSaveDataKey] =
        QVariant(m_preview->isAutoGenerateOnSaveEnabled());

    // The earlier value is put back afterwards instead of false, so a call nested inside another
    // does not switch reloading on again too early.
    const bool wasOwnApply = m_ownApply;
    m_ownApply = true;
    std::list<std::string> messages;
    // The panel's own edit: it is the text typed, and passes the door that takes typed text.
    PendingEdits::beginOwnEdit();
    const bool done = CController::getController()->executeCommand(command, &messages);
    PendingEdits::endOwnEdit();
    m_ownApply = wasOwnApply;
    if (!done && refusal) {
        QStringList lines;
        for (const std::string& message : messages)
            lines << QString::fromStdString(message);
        *refusal = lines.join(QLatin1Char('\n'));
    } else if (!done) {
        VerificationMessageBox::show(static_cast<QWidget*>(nullptr), messages);
    }
    return done;
}

// Switches the size boxes between the two notations and rewrites their text, since the number
// itself does not change. A box with typed text gets the new mode but keeps what was typed.
void ProjectForm::setFractionalRepresentation(bool imperial)
{
    for (FractionSpinBox* box : {m_heightBox, m_widthBox, m_depthBox}) {
        box->setImperial(imperial);
        if (holdsTypedText(box))
            continue;
        // Only the notation changes here, so the box is kept from reporting a new value, which
        // would be applied as an edit.
        const QSignalBlocker quiet(box);
        box->findChild<QLineEdit*>()->setText(box->textFromValue(box->value()));
    }
}

// Refills the customer list from the local database and passes on the customer to select. An id of
// -1 stands for the current project's customer, and without a project the list is then left alone.
void ProjectForm::loadCustomers(int customerId)
{
    IProject* project = currentProject();
    if (customerId == -1) {
        if (!project)
            return;
        customerId = project->getCustomerInfoId();
    }
    CDatabase* database = CDatabase::local();
    if (!database)
        return;
    // Leaves the connection as it was found.
    const bool connectedHere = !database->isConnected();
    if (connectedHere && !database->connect())
        return;
    // Cleared only once the connection is there, so a failed connect leaves the earlier entries in
    // place.
    m_customers->clear();
    m_customers->populate(database, customerId);
    if (connectedHere)
        database->disconnect();
}

bool ProjectForm::isProjectNameValid(const QString& name, const ICustomerInfo* customer)
{
    QString message;
    return isProjectNameValid(name, customer, message);
}

bool ProjectForm::isProjectNameValid(const QString& name, const ICustomerInfo* customer, QString& message)
{
    message.clear();
    IProject* project = currentProject();
    std::vector<QString> messages;
    // A missing customer is passed as id 0 with an empty name, and a missing project as id -1.
    const bool valid =
        Validator::isProjectNameValid(customer ? customer->getId() : 0, customer ? customer->getName() : std::string(),
                                      tr("Project Name"), project ? project->getId() : -1, name, messages);
    QStringList lines;
    // Messages become a list with one entry to a line: two texts A and B give "-- A", a line
    // break, then "-- B".
    for (const QString& text : messages)
        lines << QStringLiteral("-- %1").arg(text);
    message = lines.join('\n');
    return valid;
}

bool ProjectForm::isProjectWidthValid(double value)
{
    QString message;
    return isProjectWidthValid(value, message);
}

bool ProjectForm::isProjectWidthValid(double value, QString& message)
{
    return positive(value, tr("Project Width should have a positive value."), message);
}

bool ProjectForm::isProjectHeightValid(double value)
{
    QString message;
    return isProjectHeightValid(value, message);
}

bool ProjectForm::isProjectHeightValid(double value, QString& message)
{
    return positive(value, tr("Project Height should have a positive value."), message);
}

bool ProjectForm::isProjectDepthValid(double value)
{
    QString message;
    return isProjectDepthValid(value, message);
}

bool ProjectForm::isProjectDepthValid(double value, QString& message)
{
    return positive(value, tr("Project Depth should have a positive value."), message);
}

// Width is the y component of the dimension. Like the height and depth getters it gives 0 without
// a project, and onSizeChanged uses the result to restore a refused box.
double ProjectForm::getCurrentProjectWidth() const
{
    const IProject* project = currentProject();
    return project ? project->getProjectDimension().y : 0;
}

double ProjectForm::getCurrentProjectHeight() const
{
    const IProject* project = currentProject();
    return project ? project->getProjectDimension().x : 0;
}

double ProjectForm::getCurrentProjectDepth() const
{
    const IProject* project = currentProject();
    return project ? project->getProjectDimension().z : 0;
}

// Empties the whole form by walking its child widgets by type. It runs as a manual update, so the
// cleared fields are not applied to the current project as edits.
void ProjectForm::setDefaults()
{
    startManualUpdate();
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            // A spin box's own line edit is reset with its spin box.
            if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                edit->clear();
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(child)) {
            text->clear();
        } else if (auto* dateTime = qobject_cast<QDateTimeEdit*>(child)) {
            dateTime->setDateTime(initialDateTime());
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(child)) {
            spin->clear();
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            // This removes the entries as well as the selection; loadCustomers fills the list
            // again.
            combo->clear();
        }
    }
    m_preview->clear();
    // A note shown in part may have left the editor read-only with its full text kept aside. Both
    // are reset, so updateProjectInformation takes the notes from the editor again.
    m_notes->setReadOnly(false);
    m_notesShownInPart.clear();
    endManualUpdate();
}

void ProjectForm::onPreviewImageGenerated(const QPixmap& picture)
{
    emit projectPreviewImageGenerated(picture);
}

void ProjectForm::onGeneratePreview()
{
    emit makeProjectPreviewSnapshot();
}

// No command is offered through this hook, because the handlers run theirs directly in
// updateProjectInformation.
ICommand* ProjectForm::RealApply()
{
    return nullptr;
}

void ProjectForm::RealUpdate(IModel*, eElementChangeSource, ActionDetails*) {}

bool ProjectForm::RealVerify()
{
    return false;
}

bool ProjectForm::FilterUpdateSources(eElementChangeSource) const
{
    return false;
}

// Leaving the notes applies them. The event is then passed on, so the editor still handles its own
// loss of focus.
bool ProjectForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_notes && event->type() == QEvent::FocusOut)
        onProjectNotesChaged();
    return AbstractDockablePanelForm::eventFilter(watched, event);
}

void ProjectForm::onProjectNameEdited()
{
    // Return and the focus loss after it report one edit once.
    if (isManuallyUpdated() || !m_nameEdit->isModified())
        return;
    applyName(nullptr);
}

// Returns true when there is nothing to do: no project, or a name equal to the project's, so
// retyping "Kitchen" over "Kitchen" sends no command. Otherwise the name needs a customer whose id
// is not 0 and must pass the name check before it is applied. A name turned away at that point
// stays in the field.
bool ProjectForm::applyName(QString* refusal)
{
    // Cleared before the command runs, so that an editingFinished arriving meanwhile is stopped by
    // the isModified test in onProjectNameEdited.
    m_nameEdit->setModified(false);
    const IProject* project = currentProject();
    const QString name = m_nameEdit->text();
    if (!project || project->getName() == name.toStdString())
        return true;
    const ICustomerInfo* customer = m_customers->getCurrentCustomerInfo();
    QString message;
    if (customer && customer->getId() != 0 && isProjectNameValid(name, customer, message))
        return updateProjectInformation(refusal);
    // Still typed, not applied: Return or the next save tries it again.
    m_nameEdit->setModified(true);
    // The message is still empty if the name check was never reached, which means the customer was
    // missing or had id 0, so that reason is given instead.
    if (refusal)
        *refusal = message.isEmpty() ? tr("The project has no customer to hold its name.") : message;
    return false;
}

// Decides whether a reload must spare an editor and whether there is something left to apply. Name
// and notes answer by their modified flag and a size box by its own state; a widget of another
// kind gives false.
bool ProjectForm::holdsTypedText(const QWidget* editor) const
{
    // The editor last typed into, also while a tool bar or a menu has taken the focus.
    if (!PendingEdits::isEditor(editor))
        return false;
    if (editor == m_nameEdit)
        return m_nameEdit->isModified();
    if (editor == m_notes)
        return m_notes->document()->isModified();
    const auto* box = qobject_cast<const FractionSpinBox*>(editor);
    return box && box->holdsTypedText();
}

// Dates, customer and units are not asked about, because their handlers apply a change as soon as
// it is made.
bool ProjectForm::holdsPendingEdit() const
{
    for (const QWidget* editor :
         std::initializer_list<const QWidget*>{m_nameEdit, m_notes, m_heightBox, m_widthBox, m_depthBox})
        if (holdsTypedText(editor))
            return true;
    return false;
}

// Applies the text still being typed, and returns false with a reason if it is refused. At most
// one editor is handled, since holdsTypedText is true only for the one last typed into. With
// nothing pending the result is true.
bool ProjectForm::applyFocusedEditor(QString& reason)
{
    // A size left refused, red, while the user typed elsewhere in the panel stands first.
    for (FractionSpinBox* box : {m_heightBox, m_widthBox, m_depthBox}) {
        if (!PendingEdits::isEditor(box) && !box->refusal().isEmpty()) {
            reason = box->refusal();
            return false;
        }
    }
    if (holdsTypedText(m_nameEdit))
        return applyName(&reason);
    if (holdsTypedText(m_notes)) {
        onProjectNotesChaged();
        return true;
    }
    using Rule = bool (*)(double, QString&);
    const std::pair<FractionSpinBox*, Rule> sizes[] = {{m_heightBox, &ProjectForm::isProjectHeightValid},
                                                       {m_widthBox, &ProjectForm::isProjectWidthValid},
                                                       {m_depthBox, &ProjectForm::isProjectDepthValid}};
    for (const auto& [box, rule] : sizes) {
        if (!holdsTypedText(box))
            continue;
        // Two checks run before the commit: first whether the box accepts the text, then whether
        // the panel's rule accepts its value. If 0 is typed as a width and the box has no
        // objection, the rule supplies the reason.
        reason = box->refusalFor(box->text());
        // The panel puts a size it refuses back without a word; the save says why.
        if (reason.isEmpty() && !rule(box->valueFromText(box->text()), reason)) {
            box->commitTyped();
            return false;
        }
        // Reached by text that passed both checks, and by text the box itself refuses. The box is
        // asked once more afterwards, as committing may bring up a refusal of its own.
        box->commitTyped();
        if (reason.isEmpty())
            reason = box->refusal();
        return reason.isEmpty();
    }
    return true;
}

// Shared end of the three size handlers. A valid size is applied, and any other is replaced by the
// project's value: with a width of 24, an entry of 0 goes back to 24.
void ProjectForm::onSizeChanged(FractionSpinBox* box, bool valid, double current)
{
    if (isManuallyUpdated())
        return;
    if (valid) {
        updateProjectInformation();
        return;
    }
    // Restoring the value makes the box report a change again; the manual update makes that second
    // call return at the top.
    startManualUpdate();
    box->setValue(current);
    endManualUpdate();
}

void ProjectForm::onProjectWidthChanged(double value)
{
    onSizeChanged(m_widthBox, isProjectWidthValid(value), getCurrentProjectWidth());
}

// Validity and the project's present height are worked out before the call, so onSizeChanged needs
// no knowledge of which size it handles.
void ProjectForm::onProjectHeightChanged(double value)
{
    onSizeChanged(m_heightBox, isProjectHeightValid(value), getCurrentProjectHeight());
}

void ProjectForm::onProjectDepthChanged(double value)
{
    onSizeChanged(m_depthBox, isProjectDepthValid(value), getCurrentProjectDepth());
}

// Converts no sizes: the boxes change notation, then the command takes their values along with the
// units read from the switch.
void ProjectForm::onSetImperialSystemOfUnits()
{
    if (isManuallyUpdated())
        return;
    setFractionalRepresentation(true);
    updateProjectInformation();
}

void ProjectForm::onSetMetricSystemOfUnits()
{
    if (isManuallyUpdated())
        return;
    setFractionalRepresentation(false);
    updateProjectInformation();
}

void ProjectForm::onDueDateChanged(const QDate&)
{
    if (!isManuallyUpdated())
        updateProjectInformation();
}

void ProjectForm::onStartDateChanged(const QDate&)
{
    if (!isManuallyUpdated())
        updateProjectInformation();
}

void ProjectForm::onDeliveryDateChanged(const QDate&)
{
    if (!isManuallyUpdated())
        updateProjectInformation();
}

void ProjectForm::onProjectCustomerChanged(int)
{
    if (!isManuallyUpdated())
        updateProjectInformation();
}

// Called when the notes lose focus and by applyFocusedEditor. The comparison with the stored notes
// keeps a visit without a change from sending a command.
void ProjectForm::onProjectNotesChaged()
{
    // Cleared first, so that a reload or a second loss of focus during the command does not find
    // the text still marked as typed.
    m_notes->document()->setModified(false);
    const IProject* project = currentProject();
    if (!isManuallyUpdated() && project && project->getProjectNotes() != m_notes->toPlainText().toStdString())
        updateProjectInformation();
}

void ProjectForm::onAutoGenerateProjectPreviewOnSaveChanged(bool)
{
    if (!isManuallyUpdated())
        updateProjectInformation();
}

// The picture is not taken from the argument; updateProjectInformation reads the current image
// from the preview widget.
void ProjectForm::onProjectPreviewImageChanged(const QPixmap&)
{
    if (!isManuallyUpdated())
        updateProjectInformation();
}
