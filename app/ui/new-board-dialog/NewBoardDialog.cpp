/*
 * Collects what is needed to add a board (name, target assembly, material, quantity, sizes,
 * location, directions) and accepts the dialog once the entries pass. Sizes, location and
 * directions are read from the orientation widget, the material id from the material widget. Their
 * change signals come back to slots that deduce directions or sizes anew, and
 * verifyBoardSettings() then enables Add Board or shows the reasons against it. The click handler
 * adds the checks on sizes, sheet fit and name. m_typedSizes remembers which sizes the user
 * entered, so that a new material does not overwrite a typed height, and m_showingSizes keeps
 * sizes set by the code out of that record.
 */
#include "ui/new-board-dialog/NewBoardDialog.h"

#include "Model/CMaterial.h"
#include "Utils/EditLimits.h"
#include "Model/CProject.h"
#include "Model/ContainerTransforms.h"
#include "Model/EntityGraphOperations.h"
#include "Model/LengthUnits.h"
#include "Model/IModel.h"
#include "Persistence/MaterialPersistence.h"
#include "Utilities/FractionEntry.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/materials/Private/CollectContainersMapDelegate.h"
#include "ui/materials/StockFit.h"
#include "ui/widgets/GrainDirectionWidget2.h"
#include "ui/widgets/MaterialWidget.h"
#include "ui/widgets/OrientationWidget2.h"
#include "ui/widgets/private/BoardWidgetsUtils.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <memory>

namespace {
using BoardWidgets::Private::createLabel;
using ContainerTransforms::component;

// The default width and depth of a new board: a round small size of the project's unit.
const double kDefaultSideInches = 1.0;
const double kDefaultSideMillimetres = 25.0;

QString unitName(eUnits units)
{
    return units == eUnits::eImperial ? QStringLiteral("in") : QStringLiteral("mm");
}

QString lengthText(double length, eUnits units)
{
    return Utilities::FractionEntry::lengthText(length, units == eUnits::eImperial);
}

// Lengths with their unit, written as the fields write them: "19 mm", "90 x 40 mm", "3/4 in".
QString lengthWithUnit(double length, eUnits units)
{
    return QStringLiteral("%1 %2").arg(lengthText(length, units), unitName(units));
}

QString sidesWithUnit(double first, double second, eUnits units)
{
    return QStringLiteral("%1 x %2 %3").arg(lengthText(first, units), lengthText(second, units), unitName(units));
}

eUnits projectUnits()
{
    return GET_CONTROLLER()->accessModel()->getCurrentUnits();
}

// Stock is kept in its material's own unit while the size fields hold the project's, so a material
// length passes through here before it is shown as a size.
double inProject(double value, eUnits from)
{
    return LengthUnits::convert(value, from, projectUnits());
}

// A negative id means no material and is answered without a load. Callers judge the result by the
// pointer alone, and each owns the object it gets.
std::unique_ptr<CMaterial> loadMaterial(int materialId)
{
    bool ok = false;
    return materialId < 0 ? nullptr : persistence::loadMaterialById(materialId, ok);
}

QPushButton* button(const char* name, const QString& text, const char* accessibleName, QWidget* parent)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAccessibleName(QString::fromLatin1(accessibleName));
    return result;
}
} // namespace

NewBoardDialog::NewBoardDialog(QWidget* parent) : BaseDialog(QStringLiteral("setupboard.html"), parent)
{
    setupUi();
    setupContentWidgetStyle(QStringLiteral(":/styles/new-board-dialog"));
    setWindowTitle(tr("Enter board information"));

    connect(m_addButton, &QPushButton::clicked, this, &NewBoardDialog::onAddBoardClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_orientationWidget, &BoardWidgets::OrientationWidget2::thicknessDirectionChanged, this,
            &NewBoardDialog::onThicknessDirectionChanged);
    connect(m_orientationWidget, &BoardWidgets::OrientationWidget2::dimensionChanged, this,
            &NewBoardDialog::onDimensionsChanged);
    // The name travels both ways without a loop: setName() writes the field through this signal,
    // QLineEdit::setText() does not emit editingFinished, and setName() returns early for a name
    // it already has.
    connect(this, &NewBoardDialog::boardNameChanged, this, &NewBoardDialog::onBoardNameChanged);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, [this] { setName(m_nameEdit->text().toStdString()); });
    connect(m_viewAllMaterialsButton, &QPushButton::clicked, m_materialWidget,
            &BoardWidgets::MaterialWidget::onViewAllMaterialsClicked);
    connect(m_materialWidget, &BoardWidgets::MaterialWidget::materialChanged, this, &NewBoardDialog::onMaterialChanged);

    // The guard watches existing fields, so it comes after setupUi(). It watches the quantity and
    // each fraction box found in the orientation widget, and a change in what it accepts runs the
    // checks again.
    m_entries = new EntryGuard(this);
    m_entries->watch(m_quantity);
    for (FractionSpinBox* box : m_orientationWidget->findChildren<FractionSpinBox*>())
        m_entries->watch(box);
    connect(m_entries, &EntryGuard::changed, this, &NewBoardDialog::verifyBoardSettings);
    watchTypedSizes();
    static_cast<QGridLayout*>(contentWidget()->layout())->addWidget(m_entries->reasonLine(contentWidget()), 9, 0, 1, 3);

    updateTargetContainersList();
    m_grainDirectionWidget->hide();
    m_orientationWidget->setGrainDirectionVisible(true);
    m_orientationWidget->setLocationControlsVisible(true);
    setDefaultDimensions();
    // Comes after the default sizes, because a size change makes onDimensionsChanged() deduce
    // directions from the sizes, and at opening the material's directions are to win.
    setDirections(deduceThicknessAndGrainDirectionsFromMaterial());
    // Add Board stays disabled, with the reasons shown, until the settings are valid.
    verifyBoardSettings();
}

// The entry guard goes first: a field's last commit on the way out would reach a
// half-destroyed dialog.
NewBoardDialog::~NewBoardDialog()
{
    delete m_entries;
}

void NewBoardDialog::setupUi()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("NewBoardDialog"));
    form->setAccessibleName(QStringLiteral("styledCombo"));
    form->setMinimumWidth(100);
    // The form fields take columns 0 and 1, the orientation frame columns 2 to 4 beside them in
    // rows 0 to 8, and the buttons columns 3 and 4 of row 9. The constructor later puts the entry
    // guard's reason line into columns 0 to 2 of that last row, so those cells have to stay free.
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);

    grid->addWidget(createLabel("boardNameLabel", tr("Board name"), "sectionHeaderLabel", form), 0, 0, 1, 2);
    m_nameEdit = new QLineEdit(form);
    m_nameEdit->setObjectName(QStringLiteral("boardNameLineEdit"));
    grid->addWidget(m_nameEdit, 1, 0, 1, 2);
    grid->addWidget(createLabel("boardNameLabel_2", tr("Insert into"), "sectionHeaderLabel", form), 2, 0, 1, 2);
    m_targetComboBox = new QComboBox(form);
    m_targetComboBox->setObjectName(QStringLiteral("targetContainerComboBox"));
    m_targetComboBox->setAccessibleName(QStringLiteral("styledCombo"));
    grid->addWidget(m_targetComboBox, 3, 0, 1, 2);
    grid->addWidget(createLabel("materialsLabel", tr("Materials"), "sectionHeaderLabel", form), 4, 0, 1, 1);

    auto* selectContainer = new QWidget(form);
    selectContainer->setObjectName(QStringLiteral("selectMaterialContainerWidget"));
    auto* selectLayout = new QVBoxLayout(selectContainer);
    selectLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_viewAllMaterialsButton =
        button("viewAllMaterialsButton", tr("Select Material"), "linkLikeButton", selectContainer);
    selectLayout->addWidget(m_viewAllMaterialsButton);
    QLabel* hint =
        createLabel("selectMaterialHintLabel", tr("Get or make a new material"), "elucidativeLabel", selectContainer);
    hint->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    hint->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    selectLayout->addWidget(hint);
    grid->addWidget(selectContainer, 4, 1, 1, 1);

    QLabel* instruction =
        createLabel("selectMaterialInstructionLabel", tr("Select material for the board"), nullptr, form);
    instruction->setAlignment(Qt::AlignCenter);
    grid->addWidget(instruction, 5, 0, 1, 2);
    m_materialWidget = new BoardWidgets::MaterialWidget(form);
    m_materialWidget->setObjectName(QStringLiteral("materialWidget"));
    // The expanding policy lets the material widget take spare height in the left columns.
    m_materialWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    grid->addWidget(m_materialWidget, 6, 0, 1, 2);

    QLabel* quantityLabel = createLabel("qtyLabel", tr("Quantity"), "lineEditTagLabel", form);
    quantityLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(quantityLabel, 7, 0, 1, 1);
    m_quantity = new NumberSpinBox(0, EditLimits::kNewBoardCount.lowest, EditLimits::kNewBoardCount.highest, form);
    m_quantity->setObjectName(QStringLiteral("qtySpinBox"));
    grid->addWidget(m_quantity, 8, 0, 1, 1);
    m_grainDirectionWidget = new BoardWidgets::GrainDirectionWidget2(form);
    m_grainDirectionWidget->setObjectName(QStringLiteral("grainDirectionWidget"));
    grid->addWidget(m_grainDirectionWidget, 8, 1, 1, 1);

    auto* frame = new QFrame(form);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_orientationWidget = new BoardWidgets::OrientationWidget2(frame);
    m_orientationWidget->setObjectName(QStringLiteral("orientationWidget"));
    m_orientationWidget->setFocusPolicy(Qt::TabFocus);
    frameLayout->addWidget(m_orientationWidget);
    grid->addWidget(frame, 0, 2, 9, 3);

    m_cancelButton = button("cancelButton", tr("Cancel"), "cancelButton", form);
    grid->addWidget(m_cancelButton, 9, 3, 1, 1);
    m_addButton = button("addButton", tr("Add Board"), "primaryButton", form);
    grid->addWidget(m_addButton, 9, 4, 1, 1);
}

int NewBoardDialog::exec()
{
    return BaseDialog::exec();
}

void NewBoardDialog::setBoardThicknessDirection(eDimensionNames direction)
{
    if (m_orientationWidget->setThicknessDirection(direction))
        verifyBoardSettings();
}

eDimensionNames NewBoardDialog::boardThicknessDirection() const
{
    return m_orientationWidget->thicknessDirection();
}

void NewBoardDialog::setBoardGrainDirection(eDimensionNames direction)
{
    m_grainDirectionWidget->setGrainDirection(direction);
}

eDimensionNames NewBoardDialog::boardGrainDirection() const
{
    return m_orientationWidget->grainDirection();
}

void NewBoardDialog::setMaterialId(int materialId)
{
    m_materialWidget->setMaterialSelected(materialId, true, true);
}

int NewBoardDialog::materialId() const
{
    return m_materialWidget->materialId();
}

void NewBoardDialog::setBoardDim(const geometry::Vec3& dimensions)
{
    if (showSizes(dimensions))
        verifyBoardSettings();
}

bool NewBoardDialog::showSizes(const geometry::Vec3& sizes)
{
    // Setting the sizes makes the fields emit valueChanged, and the handlers from
    // watchTypedSizes() run before setDimensions() returns. The flag tells them that the code is
    // writing; without it the default height would count as typed and a material chosen later
    // could not bring in its thickness.
    m_showingSizes = true;
    const bool changed = m_orientationWidget->setDimensions(sizes);
    m_showingSizes = false;
    return changed;
}

void NewBoardDialog::getBoardDim(geometry::Vec3& dimensions) const
{
    dimensions = boardDim();
}

// Returned by reference, so a caller that wants to keep the sizes as they are now copies them, as
// getBoardDim() does.
const geometry::Vec3& NewBoardDialog::boardDim() const
{
    return m_orientationWidget->dimensions();
}

void NewBoardDialog::setBoardCoords(const geometry::Vec3& coordinates)
{
    if (m_orientationWidget->setLocation(coordinates))
        verifyBoardSettings();
}

void NewBoardDialog::getBoardCoords(geometry::Vec3& coordinates) const
{
    coordinates = boardLoc();
}

const geometry::Vec3& NewBoardDialog::boardLoc() const
{
    return m_orientationWidget->location();
}

void NewBoardDialog::setName(const std::string& name)
{
    // An unchanged name stops here, so the repeated calls from editingFinished and from Add Board
    // neither signal nor check again.
    if (name == m_name)
        return;
    m_name = name;
    emit boardNameChanged();
    verifyBoardSettings();
}

void NewBoardDialog::setNotes(const std::string& notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    emit boardNotesChanged();
}

int NewBoardDialog::boardNumber() const
{
    return m_quantity->count();
}

ItemIdentifier NewBoardDialog::targetContainer() const
{
    // With no entry chosen the data is an invalid QVariant, and the caller gets a default
    // identifier.
    const QVariant data = m_targetComboBox->currentData(Qt::UserRole);
    return data.canConvert<ItemIdentifier>() ? data.value<ItemIdentifier>() : ItemIdentifier();
}

void NewBoardDialog::setTargetContainer(const ItemIdentifier& container)
{
    // A container that is not in the list leaves the current choice as it is.
    const int index = findTarget(container);
    if (index >= 0)
        m_targetComboBox->setCurrentIndex(index);
}

int NewBoardDialog::findTarget(const ItemIdentifier& container) const
{
    for (int index = 0; index < m_targetComboBox->count(); ++index)
        if (m_targetComboBox->itemData(index, Qt::UserRole).value<ItemIdentifier>() == container)
            return index;
    return -1;
}

void NewBoardDialog::resetOrientation()
{
    // Without a thickness direction isBoardInformationValid() refuses the settings, so Add Board
    // stays disabled until a direction is chosen or deduced again.
    setBoardThicknessDirection(eNoDimension);
}

bool NewBoardDialog::isBoardInformationValid(QStringList& messages) const
{
    // The caller's list is replaced, not extended, and can receive both reasons at once. Sizes,
    // sheet fit and name are not judged here but when Add Board is clicked.
    messages.clear();
    if (boardThicknessDirection() == eNoDimension)
        messages << tr("A board should have thickness direction defined.");
    if (materialId() == -1)
        messages << tr("A board should have material defined.");
    return messages.isEmpty();
}

NewBoardDialog::Directions NewBoardDialog::deduceThicknessAndGrainDirections(const geometry::Vec3& sizes)
{
    // The smallest size gives the thickness direction and the largest the grain. Sizes of 19, 300
    // and 600 for height, width and depth give height and depth. The sort is stable, so ties
    // follow this order: with 19, 25 and 25 the grain goes to depth, the later of the equal two,
    // and three equal sizes still give two different axes. The enumerators double as component
    // indices.
    std::array<eDimensionNames, 3> order{eHeight, eWidth, eDepth};
    std::stable_sort(order.begin(), order.end(), [&sizes](eDimensionNames a, eDimensionNames b) {
        return component(sizes, int(a)) < component(sizes, int(b));
    });
    return {order.front(), order.back()};
}

NewBoardDialog::Directions NewBoardDialog::deduceThicknessAndGrainDirectionsFromMaterial() const
{
    const std::unique_ptr<CMaterial> material = loadMaterial(materialId());
    // With no material to go by, height is the thickness and width the grain.
    if (!material)
        return {eHeight, eWidth};
    // The sheet is treated as a board lying flat: thickness in the height, width in the width,
    // length in the depth. A sheet 18 thick, 1220 wide and 2440 long gives height and depth. Sizes
    // are just compared with each other, so the material's unit needs no conversion.
    return deduceThicknessAndGrainDirections({material->thickness(), material->width(), material->length()});
}

NewBoardDialog::Directions NewBoardDialog::deduceThicknessAndGrainDirectionsFromData() const
{
    return deduceThicknessAndGrainDirections(boardDim());
}

bool NewBoardDialog::fitsMaterial(const geometry::Vec3& size, eDimensionNames thickness, eDimensionNames grain,
                                  const IMaterial& material, eUnits sizeUnits)
{
    // Asks misfit() itself, so the yes or no and the message shown to the user rest on the same
    // comparison.
    return misfit(size, thickness, grain, material, sizeUnits).isEmpty();
}

QString NewBoardDialog::misfit(const geometry::Vec3& size, eDimensionNames thickness, eDimensionNames grain,
                               const IMaterial& material, eUnits sizeUnits)
{
    // The sheet's measures are brought into the board's unit before the comparison, so the lengths
    // that come back in the result can be written with sizeUnits as well.
    const auto stock = [&](double length) { return LengthUnits::convert(length, material.units(), sizeUnits); };
    const StockFit::Misfit why = StockFit::misfit(size, thickness, grain, stock(material.width()),
                                                  stock(material.length()), stock(material.thickness()),
                                                  material.grainDirection());
    switch (why.kind) {
    // An empty text is the sign for a board that fits; fitsMaterial() relies on it.
    case StockFit::Misfit::Kind::Fits: return QString();
    case StockFit::Misfit::Kind::TooThick:
        return tr("Board does not fit into selected material: it is %1 thick, the sheet %2.")
            .arg(lengthWithUnit(why.boardAlong, sizeUnits), lengthWithUnit(why.sheetAlong, sizeUnits));
    // Leaves the switch for the message with two sides each. A board of 2500 by 600 on a sheet of
    // 2440 by 1220 in millimetres reads: it is 2500 x 600 mm, the sheet 2440 x 1220 mm.
    case StockFit::Misfit::Kind::TooLarge: break;
    }
    return tr("Board does not fit into selected material: it is %1, the sheet %2.")
        .arg(sidesWithUnit(why.boardAlong, why.boardAcross, sizeUnits),
             sidesWithUnit(why.sheetAlong, why.sheetAcross, sizeUnits));
}

void NewBoardDialog::onDimensionsChanged()
{
    // A size change replaces both directions, including ones picked by hand. Code that changes the
    // sizes and wants other directions has to set them afterwards, as the constructor and
    // onMaterialChanged() do.
    setDirections(deduceThicknessAndGrainDirectionsFromData());
}

void NewBoardDialog::onThicknessDirectionChanged()
{
    const eDimensionNames thickness = boardThicknessDirection();
    // Grain and thickness may not share an axis, so the grain moves when the thickness lands on
    // it. With sizes 19, 300 and 600 and the grain along depth, choosing depth as thickness moves
    // the grain to width, since 300 is more than 19. Both may be eNoDimension at once; that case
    // is kept out, because the loop below would then write three axes into two slots.
    if (boardGrainDirection() == thickness && thickness != eNoDimension) {
        // The larger of the other two sizes; the later one when they are equal.
        eDimensionNames others[2];
        int count = 0;
        for (eDimensionNames axis : {eHeight, eWidth, eDepth})
            if (axis != thickness)
                others[count++] = axis;
        const geometry::Vec3& size = boardDim();
        m_orientationWidget->setGrainDirection(
            component(size, int(others[0])) > component(size, int(others[1])) ? others[0] : others[1]);
    }
    verifyBoardSettings();
}

void NewBoardDialog::updateTargetContainersList()
{
    // The list is rebuilt from nothing, so an earlier choice is lost and selectDefaultTarget()
    // picks again. Without a project it stays empty.
    m_targetComboBox->clear();
    CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    if (!project)
        return;
    CollectContainersMapDelegate collect;
    project->forEachChild(collect);
    // The walk reaches every depth; boards go into the project's own assemblies.
    for (const auto& [name, entity] : collect.containers()) {
        if (entity->getParent() != project)
            continue;
        ItemIdentifier identifier;
        // An entity that yields no identifier is left out, since the identifier is how a target is
        // found and returned.
        if (EntityGraphOperations::buildIdentifier(*entity, identifier))
            m_targetComboBox->addItem(name, QVariant::fromValue(identifier));
    }
    selectDefaultTarget();
}

void NewBoardDialog::selectDefaultTarget()
{
    IModel* model = GET_CONTROLLER()->accessModel();
    // The selection is tried before the current container, and the first candidate in the list
    // wins. A selected board is not in the list, so it is passed over and the container that is
    // open gets its turn.
    std::vector<ItemIdentifier> candidates = model->getCurrentSelection();
    candidates.push_back(model->getCurrentContainer());
    for (const ItemIdentifier& candidate : candidates) {
        if (findTarget(candidate) >= 0) {
            setTargetContainer(candidate);
            return;
        }
    }
    // The first assembly is the fallback; an index of -1 leaves an empty list without a choice.
    m_targetComboBox->setCurrentIndex(m_targetComboBox->count() > 0 ? 0 : -1);
}

void NewBoardDialog::setDefaultDimensions()
{
    const std::unique_ptr<CMaterial> material = loadMaterial(materialId());
    // Without a material the sizes stay as the orientation widget has them.
    if (!material)
        return;
    const double side = projectUnits() == eUnits::eImperial ? kDefaultSideInches : kDefaultSideMillimetres;
    // The thickness goes into the height, in line with the directions deduced from a material. In
    // a metric project a sheet 18 mm thick gives 18 by 25 by 25. Going through showSizes() keeps
    // these values from counting as typed.
    showSizes({inProject(material->thickness(), material->units()), side, side});
}

void NewBoardDialog::watchTypedSizes()
{
    // The position of a name here is also the index into m_typedSizes, whose first entry
    // onMaterialChanged() reads as the height, so the order must stay height, width, depth. The
    // names must match the object names inside the orientation widget; a field that is not found
    // is skipped and its size never counts as typed.
    const char* const fields[] = {"heightSpinBox", "widthSpinBox", "depthSpinBox"};
    for (int axis = 0; axis < int(m_typedSizes.size()); ++axis) {
        auto* field = m_orientationWidget->findChild<FractionSpinBox*>(QLatin1String(fields[axis]));
        if (!field)
            continue;
        // Keys typed, even the value the field already holds.
        if (QLineEdit* line = field->findChild<QLineEdit*>())
            connect(line, &QLineEdit::textEdited, this, [this, axis] { m_typedSizes[axis] = true; });
        // A step of the arrow keys or the wheel and a paste change the value without a key typed.
        connect(field, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, axis] {
            // Values written by showSizes() raise the same signal and are not the user's. The
            // handlers just set the mark, so a size once typed stays typed through later material
            // changes.
            if (!m_showingSizes)
                m_typedSizes[axis] = true;
        });
    }
}

void NewBoardDialog::setDirections(const Directions& directions)
{
    // The thickness goes first: if it lands on the old grain axis, onThicknessDirectionChanged()
    // moves the grain away, and the next call then puts it where the caller wants it. In the other
    // order the grain could sit on the old thickness axis for a moment.
    m_orientationWidget->setThicknessDirection(directions.first);
    m_orientationWidget->setGrainDirection(directions.second);
}

void NewBoardDialog::verifyBoardSettings()
{
    QStringList messages;
    bool valid = isBoardInformationValid(messages);
    // A field can hold text that was not accepted while the stored value still looks valid, so the
    // guard has its own say. Its reason is added to the others and they are shown together, one
    // per line.
    if (m_entries && !m_entries->allTaken()) {
        messages << m_entries->refusal();
        valid = false;
    }
    if (valid)
        setInfoMessage(static_cast<QStyle::StandardPixmap>(-1), QString());
    else
        setInfoMessage(QStyle::SP_MessageBoxWarning, messages.join(QStringLiteral("\n")));
    m_addButton->setEnabled(valid);
}

// The checks run in order and the first that fails is told to the user and leaves the dialog open,
// so a later check may count on the earlier ones: the sheet comparison gets a loaded material and
// positive sizes.
void NewBoardDialog::onAddBoardClicked()
{
    // A name still being typed has not finished its editing: the field holds what is wanted.
    setName(m_nameEdit->text().toStdString());
    // A size typed but refused would otherwise leave the earlier size to be added unseen.
    const QString refused =
        m_orientationWidget->refusal().isEmpty() ? m_quantity->refusalNow() : m_orientationWidget->refusal();
    if (!refused.isEmpty()) {
        inform(refused);
        return;
    }
    // An id can be set and its material still fail to load, a case the check behind the enabled
    // button does not see, as that looks at the id alone.
    const std::unique_ptr<CMaterial> material = loadMaterial(materialId());
    if (!material) {
        inform(tr("The selected material cannot be found."));
        return;
    }
    const geometry::Vec3& size = boardDim();
    // Written as a negated test so that a size that is not a number is refused too; comparing it
    // with zero would be false either way round.
    if (!(component(size, 0) > 0 && component(size, 1) > 0 && component(size, 2) > 0)) {
        inform(tr("All board dimensions should be greater than zero."));
        return;
    }
    // The size fields hold project units, so that is the unit handed over; misfit() converts the
    // sheet to it.
    if (!fitsMaterial(size, boardThicknessDirection(), boardGrainDirection(), *material, projectUnits())) {
        inform(misfit(size, boardThicknessDirection(), boardGrainDirection(), *material, projectUnits()));
        return;
    }
    // Trimming serves this test alone: a name with spaces around it passes and is kept as typed.
    if (m_nameEdit->text().trimmed().isEmpty()) {
        CController::getController()->prompt().inform(
            QStringLiteral("Plankvane 3D"),
            QObject::tr("Name can not be blank or consist only from spaces. Please provide a correct name."));
        return;
    }
    accept();
}

void NewBoardDialog::onBoardNameChanged()
{
    m_nameEdit->setText(QString::fromStdString(m_name));
}

void NewBoardDialog::onMaterialChanged()
{
    // A typed height is the user's: the material's thickness goes only into a height not typed.
    const bool heightTyped = m_typedSizes[0];
    // A material that cannot be loaded leaves the sizes alone; the directions and the checks below
    // still run.
    if (const std::unique_ptr<CMaterial> material = loadMaterial(materialId())) {
        const geometry::Vec3 size = boardDim();
        // With sizes 18, 300 and 600 in millimetres, changing to a 25 mm sheet gives 25, 300 and
        // 600. Had the user typed the 18, it would stay, and the fit is then judged when Add Board
        // is clicked.
        const double height = heightTyped ? component(size, 0) : inProject(material->thickness(), material->units());
        // Written through showSizes(), so the height taken from this material does not count as
        // typed and the next material can replace it.
        showSizes({height, component(size, 1), component(size, 2)});
    }
    // The material's directions put its thickness in the height; a typed height says the
    // entered sizes know better.
    setDirections(heightTyped ? deduceThicknessAndGrainDirectionsFromData()
                              : deduceThicknessAndGrainDirectionsFromMaterial());
    // A material chosen after opening must be able to enable Add Board.
    verifyBoardSettings();
}

void NewBoardDialog::inform(const QString& text)
{
    CController::getController()->prompt().inform(tr("Plankvane 3D"), text);
}
