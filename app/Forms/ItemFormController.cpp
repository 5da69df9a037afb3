#include "Forms/ItemFormController.h"

#include "Forms/GeneralDimLocWidget.h"
#include "Forms/ICancellableSetupForm.h"
#include "Forms/IOpenSetup.h"
#include "Utils/ResourceLoader.h"
#include "Widgets/PanelWheel.h"
#include "commands/ActionDetails.h"
#include "commands/IController.h"
#include "commands/IUserPrompt.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"
#include "ui/dockable-tool-panel/MessageListWidget.h"
#include "ui/docks/DockWidget.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMutexLocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kBoardLevelSourceBase = 100;
constexpr int kFormBuckets = 16;
const char* const kRightPanelsStyle = ":/styles/right-panels";

bool isSelectingSource(int source)
{
    return source == eHierarchyLevel || source == eHoleInEdge || source == eHoleInSurface;
}

bool selectsBoard(int source, eHierarchyLevelType level)
{
    if (isSelectingSource(source))
        return isBoardLevel(level);
    return (source == eBoardInAssembly && level == eBoardInAssemblyLevel)
        || (source == eBoardInDrawer && level == eBoardInDrawerLevel);
}

// The levels at which a deselection keeps the earlier choice.
bool keepsChoiceOnDeselect(eHierarchyLevelType level)
{
    switch (level) {
    case eBoardInAssemblyLevel:
    case eBoardInDoorLevel:
    case eHardwareInDoorLevel:
    case eBoardInDrawerLevel:
    case eHardwareInDrawerLevel:
    case eBoardInHardwareLevel: return true;
    default: return false;
    }
}

int containerKind(int type)
{
    return type == eAllItems ? eAssemblyItem : type;
}
} // namespace

ItemFormController::ItemFormController(QObject* parent)
    : QObject(parent)
    , m_window(std::make_unique<ToolSetupWindow>())
{
    m_forms.reserve(kFormBuckets);
}

ItemFormController::~ItemFormController()
{
    // The forms off the dock's pages have no parent: they live as long as the controller.
    for (const QPointer<AbstractDockablePanelForm>& form : qAsConst(m_forms)) {
        if (form && !form->parent())
            delete form.data();
    }
}

void ItemFormController::setFormFactory(DockFormFactory factory)
{
    m_factory = std::move(factory);
}

void ItemFormController::setToolSetupWindow(std::unique_ptr<ToolSetupWindow> window)
{
    m_window = window ? std::move(window) : std::make_unique<ToolSetupWindow>();
}

void ItemFormController::init(QMainWindow* window, Qt::DockWidgetArea area, ContainerPreviewManager* previewManager)
{
    setupUserInterface(window, area);
    m_previewManager = previewManager;
    m_initialised = true;
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ItemFormController::onAboutToQuit);
}

QString ItemFormController::getDockWidgetName()
{
    return QStringLiteral("ToolPanelDockWidget");
}

int ItemFormController::mapChangeSource(int source)
{
    switch (source - kBoardLevelSourceBase) {
    case eBoardInAssemblyLevel: return eBoardInAssembly;
    case eBoardInDoorLevel: return eBoardInDoor;
    case eBoardInHardwareInDoorLevel: return eBoardInHardwareInDoor;
    case eBoardInDrawerLevel: return eBoardInDrawer;
    case eBoardInHardwareInDrawerLevel: return eBoardInHardwareInDrawer;
    case eBoardInHardwareLevel: return eBoardInHardware;
    default: return source;
    }
}

void ItemFormController::setupUserInterface(QMainWindow* window, Qt::DockWidgetArea area)
{
    auto* root = new QWidget;
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    root->setProperty("widgetType", QStringLiteral("OpaqueContainer"));
    utilities::ResourceLoader::loadAndApplyStylesheet(root, QStringLiteral(":/styles/common"));

    m_strip = new MessageListWidget(root);
    m_strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rootLayout->addWidget(m_strip);

    m_stack = new QStackedWidget(root);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addPage();
    addPage();
    rootLayout->addWidget(m_stack);

    m_dock = new DockWidget(window);
    m_dock->setMinimumSize(300, 300);
    m_dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_dock->setObjectName(getDockWidgetName());
    m_dock->setWidget(root);
    m_dock->installEventFilter(this);
    if (area == Qt::TopDockWidgetArea) {
        qWarning("Invalid dock area for the Tool Panel. Use the default one - right side dock area.");
        area = Qt::RightDockWidgetArea;
    }
    window->addDockWidget(area, m_dock);
}

void ItemFormController::addPage()
{
    const int index = m_stack->count();
    Page& page = m_pages[index];
    page.scrollArea = new QScrollArea;
    page.scrollArea->setWidgetResizable(true);
    page.container = new QWidget(page.scrollArea);
    page.container->setProperty("qssClass", QStringLiteral("container"));
    page.layout = new QVBoxLayout(page.container);
    page.layout->setContentsMargins(0, 0, 0, 0);
    page.layout->addStretch(10);
    page.layout->setSpacing(3);
    page.scrollArea->setWidget(page.container);
    m_stack->addWidget(page.scrollArea);
    if (m_currentPageIndex == -1) {
        m_currentPageIndex = index;
        m_stack->setCurrentIndex(index);
    }
}

AbstractDockablePanelForm* ItemFormController::makeForm(FormType type)
{
    AbstractDockablePanelForm* form = m_factory.make(type, m_previewManager);
    if (!form)
        return nullptr;
    m_factory.connect(type, *form, *this);
    m_forms.insert(type, form);
    if (type >= eJoineryForm)
        form->hide();
    if (type >= eAssemblyForm && type <= eBoardDetailsForm)
        utilities::ResourceLoader::loadAndApplyStylesheets(form, {QString::fromLatin1(kRightPanelsStyle)});
    connect(form, &AbstractDockablePanelForm::writeMessageSignal, this, &ItemFormController::onWriteMessage);
    connect(form, &AbstractDockablePanelForm::eraseMessageSignal, this, &ItemFormController::onEraseMessage);
    connect(form, &AbstractDockablePanelForm::eraseAllMessagesSignal, this, &ItemFormController::onEraseAllMessages);
    return form;
}

AbstractDockablePanelForm* ItemFormController::getForm(FormType type)
{
    if (AbstractDockablePanelForm* form = existingForm(type))
        return form;
    return m_initialised ? makeForm(type) : nullptr;
}

AbstractDockablePanelForm* ItemFormController::existingForm(FormType type) const
{
    return m_forms.value(type).data();
}

AbstractDockablePanelForm* ItemFormController::getForm(eElementChangeSource source)
{
    switch (source) {
    case eProjectItem: return getForm(eProjectForm);
    case eAssemblyItem: return getForm(eAssemblyForm);
    case eDoorInAssembly: return getForm(eDoorForm);
    case eDrawerInAssembly: return getForm(eDrawerForm);
    default: break;
    }
    FormType type = eProjectForm;
    int kind = source;
    if (source == eHardwareInAssembly || source == eHardwareInDoor || source == eHardwareInDrawer)
        type = eHardwareForm;
    else if (ItemIdentifier::isBoardType(source))
        type = eBoardForm;
    else if (mapChangeSource(source) != source) {
        type = eBoardDetailsForm;
        kind = mapChangeSource(source);
    } else
        return nullptr;
    AbstractDockablePanelForm* form = getForm(type);
    if (form)
        m_factory.setKind(type, *form, static_cast<eElementChangeSource>(kind));
    return form;
}

bool ItemFormController::hasCurrentForm() const
{
    return m_currentForm != nullptr;
}

AbstractDockablePanelForm* ItemFormController::currentForm() const
{
    return m_currentForm;
}

bool ItemFormController::isDockWidgetVisible() const
{
    return m_dock && !m_dock->isHidden();
}

DockWidget* ItemFormController::dockWidget() const
{
    return m_dock;
}

QString ItemFormController::getCurrentFormTitle() const
{
    return m_currentForm ? m_currentForm->windowTitle() : QString();
}

void ItemFormController::setCurrentFormDefaults()
{
    if (m_currentForm)
        m_currentForm->setDefaults();
}

void ItemFormController::setAllFormDefaults()
{
    for (const QPointer<AbstractDockablePanelForm>& form : qAsConst(m_forms))
        if (form)
            form->setDefaults();
}

void ItemFormController::enableCurrentForm(bool enabled)
{
    if (m_currentForm)
        m_currentForm->setEnabled(enabled);
}

void ItemFormController::notifyCurrentFormVerified()
{
    if (m_currentForm)
        m_currentForm->NotifyVerified();
}

void ItemFormController::notifyCurrentFormNotVerified(std::list<std::string>& messages)
{
    if (m_currentForm)
        m_currentForm->NotifyNotVerified(messages);
}

void ItemFormController::showDockWidget()
{
    if (m_dock)
        m_dock->show();
}

double ItemFormController::getCurrentFormSliderStepValue(eDimensionNames dimension) const
{
    if (!m_currentForm || !m_currentForm->getDimLocWidget())
        return 0.0;
    return m_currentForm->getDimLocWidget()->getStepForDimension(dimension);
}

void ItemFormController::onWriteMessage(Messaging::MessageType messageType, const QString& messageGroup,
                                        const QString& messageText)
{
    m_strip->addMessage(messageText, messageType, messageGroup);
}

void ItemFormController::onEraseMessage(const QString& messageGroup, const QString& messageText)
{
    m_strip->removeMessage(messageText, messageGroup);
}

void ItemFormController::onEraseAllMessages(const QString& messageGroup)
{
    m_strip->clearMessages(messageGroup);
}

void ItemFormController::switchForm(AbstractDockablePanelForm* oldForm, AbstractDockablePanelForm* newForm,
                                    bool setTitle, bool flip)
{
    const int next = (m_currentPageIndex + 1) % 2;
    Page& page = m_pages[next];
    if (newForm) {
        page.layout->insertWidget(0, newForm);
        newForm->onActivated();
        // The wheel scrolls the dock to the panel's lower buttons; a panel may have grown rows.
        PanelWheel::scrollPanelUnlessFocused(*newForm);
        newForm->show();
        page.container->adjustSize();
        page.scrollArea->verticalScrollBar()->setValue(0);
        if (setTitle && m_dock)
            m_dock->setWindowTitle(newForm->windowTitle());
    }
    if (flip)
        m_stack->setCurrentIndex(next);
    if (oldForm && m_currentPageIndex != -1) {
        oldForm->hide();
        oldForm->onDeactivated();
        m_pages[m_currentPageIndex].layout->removeWidget(oldForm);
    }
    m_currentPageIndex = next;
}

void ItemFormController::maybeCancelForms(int source, bool force)
{
    if (!force && !endsSetups(source))
        return;
    for (int type = eJoineryForm; type <= eRotationForm; ++type) {
        if (type == eResizeForm || !isShown(static_cast<FormType>(type)))
            continue;
        if (type == eHolesForm)
            endHolesSetup();
        else if (type == eRotationForm)
            endRotationSetup();
        else if (auto* cancellable = dynamic_cast<ICancellableSetupForm*>(existingForm(static_cast<FormType>(type))))
            cancellable->forceCancel();
    }
}

bool ItemFormController::endsSetups(int source)
{
    return source == eHierarchyLevel || source == eDeselectAll;
}

std::vector<IOpenSetup*> ItemFormController::shownOpenSetups() const
{
    std::vector<IOpenSetup*> setups;
    for (int type = eProjectForm; type <= eRotationForm; ++type) {
        AbstractDockablePanelForm* form = existingForm(static_cast<FormType>(type));
        if (auto* setup = dynamic_cast<IOpenSetup*>(form); setup && form->isVisible())
            setups.push_back(setup);
    }
    return setups;
}

bool ItemFormController::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the dock also sends events while it is destroyed, when it is only a QWidget
    // and no longer a DockWidget to compare with.
    if (event->type() == QEvent::Close && watched == m_dock) {
        maybeCancelForms(-1, true);
        if (m_currentForm)
            m_currentForm->Revert();
    }
    return QObject::eventFilter(watched, event);
}

void ItemFormController::onAboutToQuit()
{
    maybeCancelForms(-1, true);
}

void ItemFormController::onGenerateProjectPreviewRequested()
{
    IModel* current = model();
    CProject* project = current ? current->getCurrentProject() : nullptr;
    const QPixmap picture = m_window->projectScreenshot(project, QSize(512, 512));
    // A picture that could not be made must not replace the stored preview.
    if (picture.isNull()) {
        prompt().inform(tr("Preview Image"), tr("No picture of the project could be made; the preview is unchanged."));
        return;
    }
    emit projectPreviewImageGenerated(picture);
}

void ItemFormController::setCurrentLevel(const std::vector<CActionInfo>& infoVec)
{
    bool unchanged = false;
    AbstractDockablePanelForm* candidate = chooseForm(infoVec, unchanged);
    if (unchanged || !candidate)
        return;
    if (!m_switchLock.tryLock()) {
        // Reached from inside a switch (a form's activation led to another broadcast).
        qWarning("ItemFormController::setCurrentLevel: refused while the dock switches its panel");
        return;
    }
    if (candidate != m_currentForm)
        makeCurrent(candidate);
    m_switchLock.unlock();
    // A refused text stays with the item it was typed for: another item's panel shows only its
    // own values.
    const ItemIdentifier shown = model()->getCurrentItemIdentifier();
    if (!(shown == m_shownItem))
        m_currentForm->letGoOfRefusals();
    m_shownItem = shown;
    m_currentForm->Revert();
    m_stack->setCurrentIndex(m_currentPageIndex);
}

AbstractDockablePanelForm* ItemFormController::chooseForm(const std::vector<CActionInfo>& records, bool& unchanged)
{
    IModel* current = model();
    if (!current)
        return nullptr;
    AbstractDockablePanelForm* candidate = nullptr;
    for (const CActionInfo& record : records) {
        if (current->getInitialLoadStarted() && m_currentForm) {
            unchanged = true;
            return nullptr;
        }
        maybeCancelForms(record.getChangeSource(), false);
        candidate = candidateFor(record, *current, candidate);
    }
    return candidate;
}

AbstractDockablePanelForm* ItemFormController::candidateFor(const CActionInfo& record, IModel& model,
                                                            AbstractDockablePanelForm* candidate)
{
    const int source = record.getChangeSource();
    const eHierarchyLevelType level = model.getCurrentLevel();
    const bool board = selectsBoard(source, level);
    const ActionDetails* details = record.getDetails();
    const bool selectsItem = details && details->actionType == ActionDetails::eSelectionAction
                             && source >= eProjectItem && source <= eBoardInHardwareInDrawer;
    // An item panel shows one item: for several, the panel of what holds them.
    if ((isSelectingSource(source) || selectsItem) && !board && model.getCurrentSelection().size() > 1)
        return containerForm(model);
    if (isSelectingSource(source) || board) {
        const int key = board ? kBoardLevelSourceBase + level : containerKind(model.getCurrentItemIdentifier().type);
        if (AbstractDockablePanelForm* form = getForm(static_cast<eElementChangeSource>(key)))
            return form;
    }
    if (details
        && (details->actionType == ActionDetails::eSelectionAction
            || details->getDoUndoActionType() == ActionDetails::eInsertAction))
        return getForm(static_cast<eElementChangeSource>(source));
    if (source != eDeselectAll || keepsChoiceOnDeselect(level))
        return candidate;
    return containerForm(model);
}

AbstractDockablePanelForm* ItemFormController::containerForm(IModel& model)
{
    if (model.getCurrentLevel() == eProjectLevel)
        return getForm(eProjectItem);
    return getForm(static_cast<eElementChangeSource>(containerKind(model.getCurrentContainer().type)));
}

void ItemFormController::makeCurrent(AbstractDockablePanelForm* candidate)
{
    IController* controller = GET_CONTROLLER();
    const bool first = !m_currentForm;
    if (m_currentForm)
        disconnect(controller, nullptr, m_currentForm, nullptr);
    switchForm(m_currentForm, candidate, true, false);
    m_currentForm = candidate;
    connect(controller, &IController::ModelChanged, candidate, &CAbstractForm::Update, Qt::UniqueConnection);
    if (first)
        showDockWidget();
}

IModel* ItemFormController::model() const
{
    return GET_CONTROLLER()->accessModel();
}
