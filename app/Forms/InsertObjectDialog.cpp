#include "Forms/InsertObjectDialog.h"

#include "Forms/GeneralDimLocWidget.h"
#include "Utils/ResourceLoader.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/VerificationMessageBox.h"

#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <set>

namespace {
const QString kObjectTypeTag = QStringLiteral("{{object}}");
const QString kWindowTitleTemplate = QObject::tr("Enter %1 Information").arg(kObjectTypeTag);

const char* const kTypeWords[] = {QT_TR_NOOP("Assembly"), QT_TR_NOOP("Door"), QT_TR_NOOP("Drawer"),
                                  QT_TR_NOOP("Hardware")};

IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}

bool isValidTarget(const ItemIdentifier& target)
{
    return target.type != eInvalidItem && (!target.ids.empty() || target.type == eProjectItem);
}

// "Base / Left" for a door Left of the assembly Base: the names up to the first assembly.
QString labelOf(IEntity& entity)
{
    QStringList names{QString::fromStdString(entity.getName())};
    for (IEntity* parent = entity.getParent(); parent && parent->getType() != eProjectItem;
         parent = parent->getParent()) {
        names.prepend(QString::fromStdString(parent->getName()));
        if (parent->getType() == eAssemblyItem)
            break;
    }
    return names.join(QStringLiteral(" / "));
}

struct InsertRow
{
    eElementChangeSource itemType;
    eHierarchyLevelType levelAfter;
};

// What the insert makes and the level the user is at after it; none for a container it cannot
// fill. A new door, drawer or hardware item is empty: its own level would show a bare box, so the
// user stays where the container shows with everything in it, the new item selected.
std::optional<InsertRow> insertRowFor(InsertObjectDialog::ObjectType type, eHierarchyLevelType containerLevel)
{
    switch (type) {
    case InsertObjectDialog::Assembly: return InsertRow{eAssemblyItem, eProjectLevel};
    case InsertObjectDialog::Door: return InsertRow{eDoorInAssembly, eAssemblyLevel};
    case InsertObjectDialog::Drawer: return InsertRow{eDrawerInAssembly, eAssemblyLevel};
    case InsertObjectDialog::Hardware: break;
    }
    switch (containerLevel) {
    case eAssemblyLevel: return InsertRow{eHardwareInAssembly, eAssemblyLevel};
    case eDoorLevel: return InsertRow{eHardwareInDoor, eDoorLevel};
    case eDrawerLevel: return InsertRow{eHardwareInDrawer, eDrawerLevel};
    default: return std::nullopt;
    }
}
} // namespace

InsertObjectDialog::InsertObjectDialog(ObjectType type, QWidget* parent)
    : BaseDialog(QString(), parent)
    , m_type(type)
{
    setUpUserInterface();
    setDefaultName();
    verifyData();
    utilities::ResourceLoader::loadAndApplyStylesheets(this, {QStringLiteral(":/styles/common"),
                                                             QStringLiteral(":/styles/right-panels")});
}

// The entry guard goes first: a field's last commit on the way out would reach a
// half-destroyed dialog.
InsertObjectDialog::~InsertObjectDialog()
{
    delete m_entries;
}

QString InsertObjectDialog::typeWord() const
{
    return kTypeWords[m_type];
}

void InsertObjectDialog::setUpUserInterface()
{
    m_form.setupUi(contentWidget());
    setupContentWidgetStyle(QString());
    updateCaptions();
    updateTargetContainerList();
    setUpSizeAndLocationWidget();
    connect(m_form.insertButton, &QPushButton::clicked, this, &InsertObjectDialog::onInsert);
    connect(m_form.cancelButton, &QPushButton::clicked, this, &InsertObjectDialog::onCancel);
    connect(m_form.objectNameLineEdit, &QLineEdit::textEdited, this, &InsertObjectDialog::onObjectNameChanged);
    connect(m_form.targetContainerComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &InsertObjectDialog::onTargetContainerChanged);
    connect(m_form.sizeAndLocationWidget, &GeneralDimLocWidget::valueChanged, this,
            &InsertObjectDialog::onObjectGeometryChanged);
    // A size the field refuses holds Insert back; the size widget says why under the field's row.
    m_entries = new EntryGuard(this);
    for (CalculatorSpinBox* field : m_form.sizeAndLocationWidget->lengthFields())
        m_entries->watch(field);
    connect(m_entries, &EntryGuard::changed, this, &InsertObjectDialog::verifyData);
}

void InsertObjectDialog::setDefaultName()
{
    m_form.objectNameLineEdit->setText(tr(kTypeWords[m_type]));
}

void InsertObjectDialog::updateCaptions()
{
    const QString word = QObject::tr(kTypeWords[m_type]);
    for (QLabel* label : findChildren<QLabel*>())
        label->setText(label->text().replace(kObjectTypeTag, word));
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setText(button->text().replace(kObjectTypeTag, word));
    setWindowTitle(QString(kWindowTitleTemplate).replace(kObjectTypeTag, word));
}

void InsertObjectDialog::updateTargetContainerList()
{
    QComboBox* combo = m_form.targetContainerComboBox;
    combo->clear();
    if (m_type == Assembly) {
        m_form.targetContainerSelectionWidget->hide();
        return;
    }
    const std::set<int> wanted = m_type == Hardware ? std::set<int>{eDoorInAssembly, eDrawerInAssembly, eAssemblyItem}
                                                    : std::set<int>{eAssemblyItem};
    CProject* project = model()->getCurrentProject();
    if (!project)
        return;
    std::vector<IEntity*> targets;
    auto collect = [&](IEntity& entity) {
        if (wanted.count(entity.getType()))
            targets.push_back(&entity);
        return true;
    };
    // The walk reaches every descendant, each before its children.
    project->forEachChild(collect);
    for (IEntity* target : targets) {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(*target, identifier);
        combo->addItem(labelOf(*target), QVariant::fromValue(identifier));
    }
    preselectTarget();
}

void InsertObjectDialog::preselectTarget()
{
    QComboBox* combo = m_form.targetContainerComboBox;
    if (combo->count() == 0)
        return;
    for (const ItemIdentifier& selected : model()->getCurrentSelection()) {
        const int index = combo->findData(QVariant::fromValue(selected), Qt::UserRole);
        if (index >= 0) {
            combo->setCurrentIndex(index);
            return;
        }
    }
    ItemIdentifier identifier = model()->getCurrentContainer();
    for (IEntity* entity = model()->getEntityFromId(identifier); entity; entity = entity->getParent()) {
        ItemIdentifier own;
        if (!EntityGraphOperations::buildIdentifier(*entity, own))
            break;
        const int index = entity->getType() == eAssemblyItem ? combo->findData(QVariant::fromValue(own), Qt::UserRole)
                                                            : -1;
        if (index >= 0) {
            combo->setCurrentIndex(index);
            return;
        }
    }
    combo->setCurrentIndex(0);
}

ItemIdentifier InsertObjectDialog::getTargetContainerID() const
{
    if (m_type == Assembly) {
        ItemIdentifier identifier;
        if (CProject* project = model()->getCurrentProject())
            project->getIdentifier(&identifier);
        return identifier;
    }
    const QVariant data = m_form.targetContainerComboBox->currentData(Qt::UserRole);
    return data.isValid() ? data.value<ItemIdentifier>() : ItemIdentifier();
}

void InsertObjectDialog::setUpSizeAndLocationWidget()
{
    GeneralDimLocWidget* widget = m_form.sizeAndLocationWidget;
    widget->setupSections(GeneralDimLocWidget::kLocationAndSizeSection);
    widget->setStepButtonsVisibility(false);
    widget->setEnabled(true);
    widget->setKeyboardTracking(true);
    updateDefaultDimensions();
}

void InsertObjectDialog::updateDefaultDimensions()
{
    const ItemIdentifier target = getTargetContainerID();
    IEntity* entity = isValidTarget(target) ? model()->getEntityFromId(target) : nullptr;
    if (!entity)
        return;
    const auto* project = dynamic_cast<const CProject*>(entity);
    const geometry::Vec3 size = project ? project->getProjectDimension() : entity->getDimensions();
    GeneralDimLocWidget* widget = m_form.sizeAndLocationWidget;
    widget->m_originHeight = widget->m_originWidth = widget->m_originDepth = 0;
    widget->m_containerHeight = size.x;
    widget->m_containerWidth = size.y;
    widget->m_containerDepth = size.z;
    widget->m_bottom = widget->m_front = widget->m_left = 0;
    // A new item starts at half its container's size.
    widget->m_height = size.x / 2;
    widget->m_width = size.y / 2;
    widget->m_depth = size.z / 2;
    widget->setImperial(model()->getCurrentUnits() == eUnits::eImperial);
    widget->UpdateUI();
    widget->SetAllGreen();
    widget->IsVerified(true);
    verifyData();
}

void InsertObjectDialog::verifyData()
{
    const QStringList problems = insertProblems();
    m_form.insertButton->setEnabled(!m_inserted && problems.isEmpty());
    // A disabled Insert says why: in the title bar's warning and on the button itself.
    const QString reasons = problems.join(QLatin1Char('\n'));
    m_form.insertButton->setToolTip(reasons);
    if (problems.isEmpty())
        setInfoMessage(static_cast<QStyle::StandardPixmap>(-1), QString());
    else
        setInfoMessage(QStyle::SP_MessageBoxWarning, reasons);
}

QStringList InsertObjectDialog::insertProblems() const
{
    QStringList problems;
    if (m_entries && !m_entries->allTaken())
        problems << m_entries->refusal();
    if (m_form.objectNameLineEdit->text().isEmpty())
        problems << tr("Enter a name.");
    if (!isValidTarget(getTargetContainerID()))
        problems << tr("There is no appropriate container to insert a new object.");
    problems << m_form.sizeAndLocationWidget->rowProblems();
    return problems;
}

bool InsertObjectDialog::validateState(QWidget*) const
{
    if (isValidTarget(getTargetContainerID()))
        return true;
    CController::getController()->prompt().warn(tr("Warning"),
                                                tr("There is no appropriate container to insert a new object."));
    return false;
}

bool InsertObjectDialog::insertObject()
{
    const ItemIdentifier target = getTargetContainerID();
    if (m_inserted || !isValidTarget(target))
        return false;
    const std::optional<InsertRow> row = insertRowFor(m_type, ItemIdentifier::getHierarchLevelFromContainerId(target));
    if (!row)
        return false;
    const GeneralDimLocWidget* widget = m_form.sizeAndLocationWidget;
    const geometry::Vec3 size{widget->m_height, widget->m_width, widget->m_depth};
    const geometry::Vec3 location{widget->m_bottom, widget->m_left, widget->m_front};
    CNestedCommands* insert = CInsertObjectCommand::create(
        row->itemType, m_form.objectNameLineEdit->text().toStdString(), target, [size, location](IEntity* entity) {
            entity->setDimensions(size);
            entity->setCoordinates(location);
        });
    // The controller keeps the command in its history, so the step stays readable.
    auto* step = static_cast<CInsertObjectCommand*>(insert->children().back());
    std::list<std::string> messages;
    if (!GET_CONTROLLER()->executeCommand(insert, &messages)) {
        VerificationMessageBox::show(this, messages);
        return false;
    }
    m_inserted = true;
    const ItemIdentifier newItem = step->getNewItemIdentifier();
    auto* follow = new CNestedCommands;
    // A level is entered through the item it edits: the new assembly, else the container.
    const ItemIdentifier levelItem = m_type == Assembly ? newItem : target;
    follow->pushCommand(CChangeCurrentLevelCommand::create(row->levelAfter, levelItem, true));
    follow->pushCommand(CSelectItemsCommand::create(newItem, false));
    std::list<std::string> followMessages;
    if (GET_CONTROLLER()->executeCommand(follow, &followMessages))
        // One action, one undo step: the move to the new item goes with its insert.
        CController::getController()->joinLastNCommands(2);
    else
        VerificationMessageBox::show(this, followMessages);
    // The item is in: the dialog closes even when the move to it failed.
    return true;
}

void InsertObjectDialog::onInsert()
{
    if (insertObject())
        accept();
    verifyData();
}

void InsertObjectDialog::onCancel()
{
    reject();
}

void InsertObjectDialog::onObjectNameChanged()
{
    verifyData();
}

void InsertObjectDialog::onTargetContainerChanged()
{
    updateDefaultDimensions();
}

void InsertObjectDialog::onObjectGeometryChanged()
{
    verifyData();
}

void InsertObjectDialog::showEvent(QShowEvent*)
{
    utilities::ResourceLoader::loadAndApplyStylesheets(m_form.sizeAndLocationWidget,
                                                       {QStringLiteral(":/styles/common"),
                                                        QStringLiteral(":/styles/right-panels")});
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
    const QRect dialog = geometry();
    const int left = (screen.left() + screen.right()) / 2 - (dialog.right() - dialog.left()) / 2;
    const int top = (screen.top() + screen.bottom()) / 2 - (dialog.bottom() - dialog.top()) / 2;
    setGeometry(left, top, dialog.width(), dialog.height());
}
