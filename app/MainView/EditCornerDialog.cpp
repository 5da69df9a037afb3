/*
 * Moves the current item by typing where one of its corners should lie. setCorner() reads the
 * corner from the item's render object, fills the three boxes and remembers item, corner and
 * position; until it has succeeded once, OK does nothing. RealApply() takes the difference between
 * the typed and the remembered position and turns it into a shift inside one nested command. Copy
 * and paste go through a static triple that outlives the single popup, and the rotate button only
 * emits a signal for others to act on.
 */
#include "MainView/EditCornerDialog.h"

#include "MainView/EntityTransformer.h"
#include "Scene/GraphicsHolder.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IEntity.h"
#include "Model/IModel.h"
#include "Model/ItemIdentifier.h"
#include "Shell/ApplicationSettings.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"

#include "Object.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

// Corners closer than this to where they were make no command.
constexpr float kMoveTolerance = 0.001f;
// Bounds both the label table and the corner numbers that setCorner() and updateLabels() accept, 0
// to 7.
constexpr int kCornerCount = 8;
// Marks the move as one the controller may retry with its containers grown.
constexpr int kAllowContainerGrowth = 1;

// Untranslated texts for the three boxes in row order x, y, z. The table only marks them for
// translation; updateLabels() passes them through tr() when they are shown, so the language in
// force at that moment counts.
struct CornerLabels
{
    const char* first;
    const char* second;
    const char* third;
};

// By Ogre::AxisAlignedBox::CornerEnum.
const CornerLabels kCornerLabels[kCornerCount] = {
        {QT_TRANSLATE_NOOP("EditCornerDialog", "Left"), QT_TRANSLATE_NOOP("EditCornerDialog", "Bottom"),
         QT_TRANSLATE_NOOP("EditCornerDialog", "Front")},
        {QT_TRANSLATE_NOOP("EditCornerDialog", "Left"), QT_TRANSLATE_NOOP("EditCornerDialog", "Top"),
         QT_TRANSLATE_NOOP("EditCornerDialog", "Front")},
        {QT_TRANSLATE_NOOP("EditCornerDialog", "Right"), QT_TRANSLATE_NOOP("EditCornerDialog", "Top"),
         QT_TRANSLATE_NOOP("EditCornerDialog", "Front")},
        {QT_TRANSLATE_NOOP("EditCornerDialog", "Right"), QT_TRANSLATE_NOOP("EditCornerDialog", "Bottom"),
         QT_TRANSLATE_NOOP("EditCornerDialog", "Front")},
        {QT_TRANSLATE_NOOP("EditCornerDialog", "Right"), QT_TRANSLATE_NOOP("EditCornerDialog", "Top"),
         QT_TRANSLATE_NOOP("EditCornerDialog", "Back")},
        {QT_TRANSLATE_NOOP("EditCornerDialog", "Left"), QT_TRANSLATE_NOOP("EditCornerDialog", "Top"),
         QT_TRANSLATE_NOOP("EditCornerDialog", "Back")},
        {QT_TRANSLATE_NOOP("EditCornerDialog", "Left"), QT_TRANSLATE_NOOP("EditCornerDialog", "Bottom"),
         QT_TRANSLATE_NOOP("EditCornerDialog", "Back")},
        {QT_TRANSLATE_NOOP("EditCornerDialog", "Right"), QT_TRANSLATE_NOOP("EditCornerDialog", "Bottom"),
         QT_TRANSLATE_NOOP("EditCornerDialog", "Back")},
};

// Item types 5 to 16: assemblies, boards, hardware, doors and drawers.
bool isMovableItem(int type)
{
    // A range test that rests on the order of the enum: a type inserted between these two values
    // becomes movable as well.
    return type >= eAssemblyItem && type <= eBoardInHardwareInDrawer;
}

} // namespace

// Raw box values, without a note of the units they were copied in. Pasting before any copy enters
// 0, 0, 0.
double EditCornerDialog::s_copyPasteDot[3] = {0.0, 0.0, 0.0};

EditCornerDialog::EditCornerDialog(QWidget* parent)
    : EditPopupForm(parent)
{
    // Has to come first, because the units, the connections and the entry guard all use the
    // widgets built here.
    m_ui.setupUi(this);
    putIntoFrame();
    applyUnits();
    for (int row = 0; row < 3; ++row)
        connect(box(row), qOverload<double>(&QDoubleSpinBox::valueChanged), this, &EditCornerDialog::onDimChanged);
    connect(m_ui.copyPushButton, &QPushButton::clicked, this, &EditCornerDialog::onCopy);
    connect(m_ui.pastePushButton, &QPushButton::clicked, this, &EditCornerDialog::onPaste);
    connect(m_ui.btnOk, &QPushButton::clicked, this, &EditCornerDialog::onOk);
    auto* entries = new EntryGuard(this);
    entries->watch({box(0), box(1), box(2)});
    entries->guard(m_ui.btnOk);
    entries->addReasonLine(this);
    connect(m_ui.rotateButton, &QPushButton::clicked, this, &EditCornerDialog::onRotateAroundCorner);
}

// The remembered item, corner and position change only after every lookup has succeeded, so a
// false return leaves the popup with its previous corner.
bool EditCornerDialog::setCorner(int corner)
{
    if (corner < 0 || corner >= kCornerCount)
        return false;
    IEntity* item = GET_CONTROLLER()->accessModel()->getCurrentItem();
    if (!item)
        return false;
    ItemIdentifier identifier;
    if (!EntityGraphOperations::buildIdentifier(*item, identifier))
        return false;
    const auto* object = GraphicsHolder::m_instance.getItem<render::Object>(identifier);
    if (!object)
        return false;
    m_cornerPosition = object->getCornerPointPosition(corner);
    for (int row = 0; row < 3; ++row) {
        FractionSpinBox* field = box(row);
        // Filling the boxes is not an edit by the user, so onDimChanged() must not run for it. The
        // earlier blocking state is put back rather than simply switched off.
        const bool blocked = field->blockSignals(true);
        field->setValue(m_cornerPosition[row]);
        field->blockSignals(blocked);
    }
    m_entity = item;
    m_corner = corner;
    updateLabels(corner);
    return true;
}

// The conventional setting names the axes with z pointing up: the second row, which holds the
// views' y (height), is labelled Z, and the third, the depth, is labelled Y. Only the labels
// differ; the boxes keep their order and values.
void EditCornerDialog::updateLabels(int corner)
{
    const ApplicationSettings* settings = ApplicationSettings::instance();
    if (settings && settings->cornerPointConventionalCoordinates()) {
        m_ui.lblFirstDim->setText(QStringLiteral("X"));
        m_ui.lblSecDim->setText(QStringLiteral("Z"));
        m_ui.lblThirdDim->setText(QStringLiteral("Y"));
        return;
    }
    if (corner < 0 || corner >= kCornerCount)
        return;
    const CornerLabels& labels = kCornerLabels[corner];
    m_ui.lblFirstDim->setText(tr(labels.first));
    m_ui.lblSecDim->setText(tr(labels.second));
    m_ui.lblThirdDim->setText(tr(labels.third));
}

void EditCornerDialog::onCopy()
{
    for (int row = 0; row < 3; ++row)
        s_copyPasteDot[row] = box(row)->value();
}

// Signals stay on here, unlike in setCorner(), so a pasted value that differs is handled like a
// typed one.
void EditCornerDialog::onPaste()
{
    for (int row = 0; row < 3; ++row)
        box(row)->setValue(s_copyPasteDot[row]);
}

void EditCornerDialog::onOk()
{
    if (m_entity)
        VerifyAndApply();
}

void EditCornerDialog::onRotateAroundCorner()
{
    emit rotateAroundCorner(m_corner);
    hideFrame();
}

// Sets the project's units again on the box that sent the signal. A direct call has no sender and
// does nothing.
void EditCornerDialog::onDimChanged()
{
    bool imperial = false;
    auto* changed = qobject_cast<FractionSpinBox*>(sender());
    if (changed && currentProjectIsImperial(imperial))
        changed->setImperial(imperial);
}

// Builds the move from the difference to the position read in setCorner(). With the corner at (10,
// 20, 5) and (12, 20, 5) typed, the move is (2, 0, 0), which becomes the shift {0, 2, 0} in model
// order.
ICommand* EditCornerDialog::RealApply()
{
    const Ogre::Vector3 move = typedPosition() - m_cornerPosition;
    // Compares the length of the whole move, not each axis. It also absorbs the small differences
    // left when a position passes through the boxes' decimals and back to float.
    if (move.length() < kMoveTolerance) {
        hideFrame();
        return nullptr;
    }
    auto nested = std::make_unique<CNestedCommands>();
    nested->setAutoResizeMarker(kAllowContainerGrowth);
    if (m_entity && isMovableItem(m_entity->getType())) {
        // Model order: height, width, depth.
        const geometry::Vec3 shift{move.y, move.x, move.z};
        const geometry::Vec3 noGrowth;
        resizeOrShiftEntity(m_entity, nested.get(), &shift, &noGrowth);
    }
    return nested.release();
}

// A model change can make the remembered corner position stale, so the popup hides instead of
// refreshing its boxes. Units are still renewed first for a project change, ready for the next
// showing.
void EditCornerDialog::RealUpdate(IModel*, eElementChangeSource source, ActionDetails*)
{
    if (source == eProjectItem)
        applyUnits();
    hideFrame();
}

void EditCornerDialog::EnterNotVierifiedState(std::list<std::string>& messages)
{
    warnRefused(tr("Unable to perform relocation due to following reasons:\n"), messages);
}

void EditCornerDialog::applyUnits()
{
    bool imperial = false;
    if (!currentProjectIsImperial(imperial))
        return;
    for (int row = 0; row < 3; ++row)
        box(row)->setImperial(imperial);
}

// Maps rows 0, 1, 2 to the x, y, z boxes; the row is not checked.
FractionSpinBox* EditCornerDialog::box(int row) const
{
    FractionSpinBox* const boxes[3] = {m_ui.frSpBxFirstDim, m_ui.frSpBxSecDim, m_ui.frSpBxThirdDim};
    return boxes[row];
}

Ogre::Vector3 EditCornerDialog::typedPosition() const
{
    return {static_cast<float>(box(0)->value()), static_cast<float>(box(1)->value()),
            static_cast<float>(box(2)->value())};
}
