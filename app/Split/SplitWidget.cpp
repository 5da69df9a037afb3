/*
 * Lets the user place a cutting plane across an assembly and turns it into one set of delete and
 * insert commands. An edit in either location box is mirrored in the other, then the plane is
 * redrawn on the render assembly. setAssembly copies the size and identifier, and the drawing
 * works from those copies. Splitting sorts the items by the plane, asks about the crossed ones and
 * trims two clones by the box values, so the two boxes must add up to the assembly's size along
 * the chosen axis.
 */
#include "Split/SplitWidget.h"

#include "Split/SplitIntersectionsDialog.h"
#include "Split/Ui_SplitWidgetForm.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/EntityGraphOperations.h"
#include "Scene/GraphicsHolder.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSwitchSplitModeOnOffCommand.h"
#include "commands/IController.h"
#include "commands/VerificationMessageBox.h"

#include "Assembly.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The model's (height, width, depth) in the render axes (width, depth, height).
Ogre::Vector3 renderOrder(const std::array<float, 3>& v)
{
    return {v[eWidth], v[eDepth], v[eHeight]};
}

// The model's vectors hold height, width and depth in x, y and z.
double component(const geometry::Vec3& v, int k)
{
    return k == eHeight ? v.x : k == eWidth ? v.y : v.z;
}

template <class Collection>
void collect(const Collection& collection, std::list<IEntity*>& items)
{
    for (const auto& entry : collection.liveElements())
        items.push_back(entry.second.get());
}

// The item belongs to the original assembly, so its counterpart in the copy is looked up by
// identifier; this counts on the clone keeping the identifiers.
void removeFrom(CAssembly& copy, IEntity* item)
{
    ItemIdentifier identifier;
    if (EntityGraphOperations::buildIdentifier(*item, identifier))
        copy.deleteObject(identifier);
}

} // namespace

SplitWidget::SplitWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui_SplitWidgetForm>())
{
    // The form checks its Left-Right button before any signal is connected, so orientationChanged
    // does not run for it; m_orientation's initial eWidth has to match that button.
    m_ui->setupUi(this);
    connect(m_ui->exitButton, &QPushButton::clicked, this, &SplitWidget::onExit);
    connect(m_ui->splitButton, &QPushButton::clicked, this, &SplitWidget::onSplit);
    for (QRadioButton* button : {m_ui->LROrientationRadioButton, m_ui->BTOrientationRadioButton,
                                 m_ui->FBOrientationRadioButton})
        connect(button, &QRadioButton::toggled, this, &SplitWidget::orientationChanged);
    connect(m_ui->LeftBottomFrontSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SplitWidget::LBFchanged);
    connect(m_ui->RightTopBackSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SplitWidget::RTBchanged);
    auto* entries = new EntryGuard(this);
    entries->watch({m_ui->LeftBottomFrontSpinBox, m_ui->RightTopBackSpinBox});
    entries->guard(m_ui->splitButton);
    entries->addReasonLine(this);
}

// Defaulted here, where Ui_SplitWidgetForm is complete, because the header only declares it and
// unique_ptr needs the full type to delete it.
SplitWidget::~SplitWidget() = default;

void SplitWidget::setupSections(int mask)
{
    m_ui->orientationGroupBox->setVisible(mask & 1);
    m_ui->locationGroupBox->setVisible(mask & 2);
    m_ui->buttonsWidget->setVisible(mask & 4);
}

void SplitWidget::setAssembly(CAssembly* assembly)
{
    if (assembly == m_assembly)
        return;
    // The old plane is collapsed while m_identifier still names the old assembly; once the new
    // identifier is stored, showPlane could no longer reach it.
    if (m_assembly)
        showPlane({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    m_assembly = assembly;
    if (!m_assembly)
        return;
    m_identifier = ItemIdentifier();
    m_assembly->getIdentifier(&m_identifier);
    const geometry::Vec3 size = m_assembly->getDimensions();
    m_size = {static_cast<float>(size.x), static_cast<float>(size.y), static_cast<float>(size.z)};
    adjustMaxValues();
    drawPlane();
}

double SplitWidget::sizeAlong() const
{
    // m_size is stored as height, width, depth, so the orientation value doubles as its index.
    return m_size[m_orientation];
}

void SplitWidget::setLocation(double lowerSide, double upperSide)
{
    // Both boxes are silenced while they are set, else each setValue could call LBFchanged or
    // RTBchanged in the middle of the update.
    const QSignalBlocker lower(m_ui->LeftBottomFrontSpinBox);
    const QSignalBlocker upper(m_ui->RightTopBackSpinBox);
    m_ui->LeftBottomFrontSpinBox->setValue(lowerSide);
    m_ui->RightTopBackSpinBox->setValue(upperSide);
}

// A switch emits toggled for the button going off and for the one going on, so this runs twice. It
// reads the checked button, not the sender, and a second run changes nothing.
void SplitWidget::orientationChanged()
{
    struct Choice
    {
        QRadioButton* button;
        eDimensionNames orientation;
        const char* lower;
        const char* upper;
    };
    const Choice choices[] = {{m_ui->LROrientationRadioButton, eWidth, QT_TR_NOOP("Left"), QT_TR_NOOP("Right")},
                              {m_ui->BTOrientationRadioButton, eHeight, QT_TR_NOOP("Bottom"), QT_TR_NOOP("Top")},
                              {m_ui->FBOrientationRadioButton, eDepth, QT_TR_NOOP("Front"), QT_TR_NOOP("Back")}};
    for (const Choice& choice : choices) {
        if (!choice.button->isChecked())
            continue;
        m_orientation = choice.orientation;
        m_ui->LeftBottomFrontButton->setText(tr(choice.lower));
        m_ui->RightTopBackButton->setText(tr(choice.upper));
    }
    adjustMaxValues();
    drawPlane();
}

void SplitWidget::LBFchanged(double)
{
    adjustMaxValues();
    drawPlane();
}

// Works from the upper box down: with a size of 600 and 250 entered, the lower box becomes 350.
// adjustMaxValues cannot be used here, as it derives the upper box from the lower one and would
// overwrite the entry.
void SplitWidget::RTBchanged(double)
{
    const double s = sizeAlong();
    const double upper = std::min(m_ui->RightTopBackSpinBox->value(), s);
    setLocation(s - upper, upper);
    drawPlane();
}

void SplitWidget::adjustMaxValues()
{
    const double s = sizeAlong();
    // A plane beyond the assembly is refused at the field, the assembly's size named as the
    // limit, never moved to its side without a word.
    for (FractionSpinBox* box : {m_ui->LeftBottomFrontSpinBox, m_ui->RightTopBackSpinBox}) {
        const QSignalBlocker blocker(box);
        box->setMaximum(s);
    }
    // The lower distance survives a change of axis where it fits: 400 on a width of 600 becomes
    // 300 on a depth of 300, with 0 left for the upper side.
    const double lower = std::min(m_ui->LeftBottomFrontSpinBox->value(), s);
    setLocation(lower, s - lower);
}

void SplitWidget::drawPlane()
{
    if (!m_assembly)
        return;
    std::array<float, 3> position{0.0f, 0.0f, 0.0f};
    // For a width of 600 cut at 200, position is (0, 200, 0) and the width in size is 0, which
    // gives a flat sheet across the full height and depth.
    position[m_orientation] = static_cast<float>(m_ui->LeftBottomFrontSpinBox->value());
    std::array<float, 3> size = m_size;
    size[m_orientation] = 0.0f;
    showPlane(position, size);
}

void SplitWidget::showPlane(const std::array<float, 3>& position, const std::array<float, 3>& size) const
{
    // The plane belongs to the render assembly, found by identifier; when the lookup finds none
    // there is nothing to draw on.
    render::Assembly* assembly = GraphicsHolder::m_instance.getItem<render::Assembly>(m_identifier);
    if (!assembly)
        return;
    assembly->setStretchPlanePosition(renderOrder(position));
    assembly->setStretchPlaneDimensions(renderOrder(size));
    assembly->update(render::Object::Geometry);
    GET_CONTROLLER()->emitModelChanged({CActionInfo(eNestedCommands)});
}

bool SplitWidget::getGroupedEntitiesInAssembly(std::list<IEntity*>& lowerSide, std::list<IEntity*>& upperSide,
                                               std::list<IEntity*>& crossed) const
{
    lowerSide.clear();
    upperSide.clear();
    crossed.clear();
    if (!m_assembly)
        return false;
    std::list<IEntity*> items;
    collect(m_assembly->boards(), items);
    collect(m_assembly->drawers(), items);
    collect(m_assembly->doors(), items);
    collect(m_assembly->hardwareItems(), items);
    const double plane = m_ui->LeftBottomFrontSpinBox->value();
    for (IEntity* item : items) {
        geometry::Vec3 position = item->getCoordinates();
        geometry::Vec3 size = item->getDimensions();
        // For boards both values are overwritten, so a board is sorted by its extended box and not
        // by its plain coordinates and dimensions.
        if (auto* board = dynamic_cast<CBoard*>(item))
            board->getExtBBox(position, size, false);
        const double lo = component(position, m_orientation);
        const double hi = lo + component(size, m_orientation);
        // Touching the plane is not crossing it. With the plane at 200, an item from 200 to 218
        // goes to the upper side, one from 182 to 200 to the lower, and one from 190 to 210 is
        // crossed.
        if (plane <= lo)
            upperSide.push_back(item);
        else if (plane >= hi)
            lowerSide.push_back(item);
        else
            crossed.push_back(item);
    }
    return !crossed.empty();
}

CNestedCommands* SplitWidget::createSplitCommands(CNestedCommands* commands, const std::list<IEntity*>& lowerSide,
                                                  const std::list<IEntity*>& upperSide,
                                                  const std::vector<ItemIdentifier>& lowerChosen,
                                                  const std::vector<ItemIdentifier>& upperChosen) const
{
    // A null argument gets a new command set, which the caller has to take over; a given one is
    // appended to and returned.
    if (!commands) {
        commands = new CNestedCommands;
        commands->setAutoResizeMarker(0);
    }
    commands->pushCommand(CDeleteObjectCommand::create(m_identifier));
    // Both clones start from the whole assembly, then each loses what belongs to the other side. A
    // crossed item in neither chosen list would stay in both, so the lists together have to cover
    // all crossed items.
    std::unique_ptr<CAssembly> lower(static_cast<CAssembly*>(m_assembly->clone(true, false)));
    std::unique_ptr<CAssembly> upper(static_cast<CAssembly*>(m_assembly->clone(true, false)));
    lower->setName(m_assembly->getName() + "_1");
    upper->setName(m_assembly->getName() + "_2");
    for (IEntity* item : lowerSide)
        removeFrom(*upper, item);
    for (IEntity* item : upperSide)
        removeFrom(*lower, item);
    for (const ItemIdentifier& identifier : lowerChosen)
        upper->deleteObject(identifier);
    for (const ItemIdentifier& identifier : upperChosen)
        lower->deleteObject(identifier);
    // Crossed items are kept whole and reach past the plane into the part being cut, so the cut is
    // told when there are any.
    const bool fit = !lowerChosen.empty() || !upperChosen.empty();
    // With 600 split at 200, the lower copy is cut by 400 at its upper face and the upper copy by
    // 200 at its lower face.
    const auto lowerPart = static_cast<float>(m_ui->LeftBottomFrontSpinBox->value());
    const auto upperPart = static_cast<float>(m_ui->RightTopBackSpinBox->value());
    // The lower copy loses its upper face's part, the upper copy its lower face's.
    switch (m_orientation) {
    case eWidth:
        lower->cutEmptySpace(eRightSide, upperPart, fit);
        upper->cutEmptySpace(eLeftSide, lowerPart, fit);
        break;
    case eHeight:
        lower->cutEmptySpace(eTopSide, upperPart, fit);
        upper->cutEmptySpace(eBottomSide, lowerPart, fit);
        break;
    case eDepth:
        // The depth axis's upper face is eFrontSide, its lower one eBackSide.
        lower->cutEmptySpace(eFrontSide, upperPart, fit);
        upper->cutEmptySpace(eBackSide, lowerPart, fit);
        break;
    default: break;
    }
    // The insert commands keep copies of their own, so the two made here go when done.
    commands->pushCommand(CInsertObjectCommand::create(eAssemblyItem, lower->getName(), lower.get(), ItemIdentifier()));
    commands->pushCommand(CInsertObjectCommand::create(eAssemblyItem, upper->getName(), upper.get(), ItemIdentifier()));
    return commands;
}

void SplitWidget::onSplit()
{
    if (!m_assembly)
        return;
    // Held by a unique_ptr so that cancelling the dialog frees the set before anything has run;
    // release hands it to the controller at the end.
    auto commands = std::make_unique<CNestedCommands>();
    commands->setAutoResizeMarker(0);
    std::list<IEntity*> lowerSide, upperSide, crossed;
    std::vector<ItemIdentifier> lowerChosen, upperChosen;
    if (getGroupedEntitiesInAssembly(lowerSide, upperSide, crossed)) {
        SplitIntersectionsDialog dialog(this);
        dialog.setOrientationNames(m_orientation);
        dialog.setIntersectedEntitiesList(crossed);
        if (dialog.exec() != QDialog::Accepted)
            return;
        lowerChosen = dialog.getLeftBottomFrontEntitiesIdentifiers();
        upperChosen = dialog.getRightTopBackEntitiesIdentifiers();
    }
    createSplitCommands(commands.get(), lowerSide, upperSide, lowerChosen, upperChosen);
    commands->pushCommand(CSwitchSplitModeOnOffCommand::create(false));
    std::list<std::string> messages;
    if (!GET_CONTROLLER()->executeCommand(commands.release(), &messages))
        VerificationMessageBox::show(this, messages);
}

void SplitWidget::onExit()
{
    std::list<std::string> messages;
    if (!GET_CONTROLLER()->executeCommand(CSwitchSplitModeOnOffCommand::create(false), &messages))
        VerificationMessageBox::show(this, messages);
}
