/*
 * Builds the form that asks for the count, the starting side and the spacing of a row of copies,
 * and turns the answers into container coordinates. A setObject() overload reduces an item to a
 * name, a location, a size and its container's offset, and setLocation() spreads these over the
 * boxes. That offset is added when values are shown and taken off again in accepted(). Axis x is
 * height, y is width and z is depth, so a box with X in its name carries a y value. Call
 * setObject() before exec() and read the results after it.
 */
#include "Forms/CloneDialog.h"

#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/NumberSpinBox.h"
#include "ui/widgets/SwitchWidget.h"

#include "commands/CController.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr double kLocationMaximum = EditLimits::kLength.highest;
constexpr double kEndMaximum = EditLimits::kLength.highest;
constexpr int kFieldMinimumWidth = 36;
constexpr int kFieldMaximumWidth = 82;

// Each button names the side of the item the copies start from; they go the other way.
struct DirectionButton
{
    const char* objectName;
    const char* label;
    const char* icon;
    geometry::Vec3 direction;
};

// The order is shared with m_directionButtons: directionRow() builds button i from entry i and
// accepted() reads entry i back, so both must keep the same length and order. The label names the
// starting side and the icon the way the copies go. Starting from Top means going down, which is
// -1 on x, the height axis.
const DirectionButton kDirections[] = {
    {"btnLeft", QT_TRANSLATE_NOOP("CloneDialog", "Left"), "clone-to-right", {0, 1, 0}},
    {"btnTop", QT_TRANSLATE_NOOP("CloneDialog", "Top"), "clone-to-bottom", {-1, 0, 0}},
    {"btnFront", QT_TRANSLATE_NOOP("CloneDialog", "Front"), "clone-to-back", {0, 0, 1}},
    {"btnRight", QT_TRANSLATE_NOOP("CloneDialog", "Right"), "clone-to-left", {0, -1, 0}},
    {"btnBottom", QT_TRANSLATE_NOOP("CloneDialog", "Bottom"), "clone-to-top", {1, 0, 0}},
    {"btnBack", QT_TRANSLATE_NOOP("CloneDialog", "Back"), "clone-to-front", {0, 0, -1}},
};

// The accessible name is one fixed tag for the labels made here, not their translated text.
// Without an objectName the label stays unnamed, as under the direction buttons and the location
// boxes.
QLabel* tagLabel(const QString& text, QWidget* parent, const char* objectName = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (objectName)
        label->setObjectName(QString::fromLatin1(objectName));
    label->setAccessibleName(QStringLiteral("lineEditTagLabel"));
    return label;
}

// The lower limit is the shared one for lengths; only the upper limit is the caller's. The box
// evaluates as a CalculatorSpinBox but is handed out as its base, which is what the members hold.
FractionSpinBox* lengthBox(const char* objectName, double maximum, QWidget* parent)
{
    auto* box = new CalculatorSpinBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setRange(EditLimits::kLength.lowest, maximum);
    return box;
}

// A checkable button draws its icon in the On state while it is checked, so the "-checked" file
// marks the chosen side. For "clone-to-right" the two files are clone-to-right.svg and
// clone-to-right-checked.svg.
QIcon directionIcon(const char* name)
{
    const QString off = QStringLiteral(":/icons/clone-dialog/%1.svg").arg(QString::fromLatin1(name));
    const QString on = QStringLiteral(":/icons/clone-dialog/%1-checked.svg").arg(QString::fromLatin1(name));
    QIcon icon;
    icon.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(on, QSize(), QIcon::Active, QIcon::On);
    icon.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

} // namespace

// setupUi() has to run first, since the rest works on the widgets it creates and finds two of the
// buttons by object name. The location boxes get their values later, from setObject().
CloneDialog::CloneDialog(bool endPointMode, QWidget* parent)
    : BaseDialog(QStringLiteral("cloneandspace.htpl"), parent)
{
    setupUi();
    setupContentWidgetStyle(QString());
    setWindowTitle(tr("Clone & Space"));
    m_spaceTypeSwitch->setLeftLabel(tr("Fixed Amount"));
    m_spaceTypeSwitch->setRightLabel(tr("Equally distributed"));
    if (endPointMode)
        m_spaceTypeSwitch->activateRight(false);
    else
        m_spaceTypeSwitch->activateLeft(false);
    // Exclusive checking keeps exactly one side chosen once the first is checked below, so
    // accepted() finds one direction and the user cannot clear it by clicking the same button
    // again.
    m_directionGroup.setExclusive(true);
    for (QPushButton* button : m_directionButtons)
        m_directionGroup.addButton(button);
    m_directionButtons[0]->setChecked(true);

    // This is the slot of this class, which hides the QDialog signal of the same name. It collects
    // the values and then calls accept(), so connecting the button straight to accept() would
    // close the dialog with no results stored.
    connect(findChild<QPushButton*>(QStringLiteral("btnOk")), &QPushButton::clicked, this, &CloneDialog::accepted);
    connect(findChild<QPushButton*>(QStringLiteral("btnCancel")), &QPushButton::clicked, this, &QDialog::reject);
    // The low and the high side of the last copy are linked both ways: an edit on one side moves
    // the other by the size of the item.
    for (FractionSpinBox* box : {m_fractEndX1, m_fractEndY1, m_fractEndZ1})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CloneDialog::onLastClonePosChanged);
    for (FractionSpinBox* box : {m_fractEndX2, m_fractEndY2, m_fractEndZ2})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &CloneDialog::onLastClonePosEndChanged);
    connect(m_spaceTypeSwitch, &SwitchWidget::activatedLeft, this, &CloneDialog::onSpaceSwitchToggled);
    connect(m_spaceTypeSwitch, &SwitchWidget::activatedRight, this, &CloneDialog::onSpaceSwitchToggled);
    // Without a controller the flag stays false and locations are shown in the container's own
    // coordinates. It is read here, ahead of setObject(), because setLocation() already needs it
    // to choose the offset.
    if (CController* controller = CController::getController()) {
        connect(controller, &CController::relativeToProjectChanged, this, &CloneDialog::onAbsoluteCoords);
        m_relativeToProject = controller->projectRelatedCoords();
    }
    m_fractDistance->setValue(1);
    // The switch was set before its signals were connected, so the page is brought in line with it
    // by hand.
    onSpaceSwitchToggled();
    // The watched boxes are the number boxes open to typing. The six boxes for the original
    // location are left out, as they are disabled.
    auto* entries = new EntryGuard(this);
    entries->watch({m_spinClonesCount, m_fractDistance, m_fractEndX1, m_fractEndY1, m_fractEndZ1, m_fractEndX2, m_fractEndY2,
                    m_fractEndZ2});
    entries->guard(findChild<QPushButton*>(QStringLiteral("btnOk")));
    entries->addReasonLine(contentWidget());
}

CloneDialog::~CloneDialog() = default;

// Creates the widgets and stores the pointers that the other methods use unchecked, so each member
// widget must exist by the end. The content widget owns them through the Qt parent chain.
void CloneDialog::setupUi()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("CloneDialog"));
    resize(836, 610);
    auto* layout = new QVBoxLayout(form);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setSpacing(9);
    layout->setContentsMargins(0, 0, 0, 0);

    m_lineEditName = new QLineEdit(form);
    m_lineEditName->setObjectName(QStringLiteral("lineEditName"));
    layout->addWidget(m_lineEditName);
    layout->addWidget(tagLabel(tr("Clone from"), form, "label_17"));
    layout->addWidget(directionRow());
    layout->addWidget(tagLabel(tr("Location of original object"), form, "label_10"));
    layout->addWidget(locationRow());
    layout->addWidget(tagLabel(tr("Qty of clones"), form, "label_3"));

    auto* countRow = new QHBoxLayout;
    countRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_spinClonesCount = new NumberSpinBox(0, EditLimits::kCount.lowest, EditLimits::kCount.highest, form);
    m_spinClonesCount->setObjectName(QStringLiteral("spinClonesCount"));
    countRow->addWidget(m_spinClonesCount);
    countRow->addStretch();
    layout->addLayout(countRow);

    layout->addWidget(tagLabel(tr("Space between objects"), form, "label_18"));
    m_spaceTypeSwitch = new SwitchWidget(form);
    m_spaceTypeSwitch->setObjectName(QStringLiteral("spaceTypeSwitch"));
    layout->addWidget(m_spaceTypeSwitch);
    m_spaceStackWidget = new QStackedWidget(form);
    m_spaceStackWidget->setObjectName(QStringLiteral("spaceStackWidget"));
    // The order of these two calls fixes the page numbers that onSpaceSwitchToggled() uses: 0 for
    // the gap, 1 for the end point. The pages are made without a parent, and the stack takes
    // ownership of them here.
    m_spaceStackWidget->addWidget(gapPage());
    m_spaceStackWidget->addWidget(endPointPage());
    layout->addWidget(m_spaceStackWidget);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("_2"));
    buttons->setSpacing(20);
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), form);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setAccessibleName(QStringLiteral("cancelButton"));
    auto* ok = new QPushButton(tr("Clone"), form);
    // The constructor finds both buttons by these object names; a changed name must be changed
    // there too.
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setAccessibleName(QStringLiteral("primaryButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    setTabOrder(m_spinClonesCount, cancel);
}

// Each button sits above its label in one column, and its index doubles as the index into
// kDirections.
QWidget* CloneDialog::directionRow()
{
    auto* row = new QWidget(contentWidget());
    auto* grid = new QGridLayout(row);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    for (int column = 0; column < static_cast<int>(m_directionButtons.size()); ++column) {
        const DirectionButton& entry = kDirections[column];
        auto* button = new QPushButton(row);
        button->setObjectName(QString::fromLatin1(entry.objectName));
        button->setAccessibleName(QStringLiteral("iconToggleButton"));
        button->setCheckable(true);
        button->setIcon(directionIcon(entry.icon));
        m_directionButtons[column] = button;
        grid->addWidget(button, 0, column);
        grid->addWidget(tagLabel(tr(entry.label), row), 1, column);
    }
    // The empty column after the last button takes the spare width, which keeps the buttons
    // together at the left.
    grid->setColumnStretch(static_cast<int>(m_directionButtons.size()), 1);
    return row;
}

// The boxes are created in the order of m_originBoxes, and setLocation() fills them by index, so
// the table here and the value array there must list the sides alike.
QWidget* CloneDialog::locationRow()
{
    auto* row = new QWidget(contentWidget());
    auto* grid = new QGridLayout(row);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    grid->setHorizontalSpacing(12);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, QString> boxes[] = {
        {"m_spinBoxOrigLeft", tr("Left")},     {"m_spinBoxOrigTop", tr("Top")},
        {"m_spinBoxOrigFront", tr("Front")},   {"m_spinBoxOrigRight", tr("Right")},
        {"m_spinBoxOrigBottom", tr("Bottom")}, {"m_spinBoxOrigBack", tr("Back")}};
    for (int i = 0; i < static_cast<int>(m_originBoxes.size()); ++i) {
        FractionSpinBox* box = lengthBox(boxes[i].first, kLocationMaximum, row);
        // The original's place is only shown, so these boxes take no input and nothing reads them
        // back.
        box->setEnabled(false);
        m_originBoxes[i] = box;
        grid->addWidget(box, 0, i + 1);
        grid->addWidget(tagLabel(boxes[i].second, row), 1, i + 1);
    }
    return row;
}

QWidget* CloneDialog::gapPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto* layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(9);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* label = tagLabel(tr("Space amount"), page, "label_2");
    label->setStyleSheet(QStringLiteral(
        "font-size: 11px;\nfont-family: \"Roboto Medium\";\nfont-weight: 100;\ncolor: #6f6f6f;"));
    layout->addWidget(label);
    m_fractDistance = lengthBox("fractDistance", kEndMaximum, page);
    m_fractDistance->setMinimumWidth(kFieldMinimumWidth);
    m_fractDistance->setMaximumWidth(kFieldMaximumWidth);
    layout->addWidget(m_fractDistance);
    layout->addStretch();
    return page;
}

// The first three columns are the low sides and the last three the high sides of the last copy.
// Each table entry holds the address of a member pointer, so the loop both creates the box and
// stores it in its member.
QWidget* CloneDialog::endPointPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page_2"));
    auto* layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("verticalLayout_4"));
    layout->setSpacing(9);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tagLabel(tr("Location of last object"), page, "label"));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setHorizontalSpacing(12);
    const std::tuple<QString, const char*, FractionSpinBox**> boxes[] = {
        {tr("Left"), "fractEndX1", &m_fractEndX1},  {tr("Front"), "fractEndZ1", &m_fractEndZ1},
        {tr("Bottom"), "fractEndY1", &m_fractEndY1}, {tr("Right"), "fractEndX2", &m_fractEndX2},
        {tr("Back"), "fractEndZ2", &m_fractEndZ2},   {tr("Top"), "fractEndY2", &m_fractEndY2}};
    int column = 0;
    for (const auto& [label, objectName, box] : boxes) {
        grid->addWidget(tagLabel(label, page), 0, column);
        *box = lengthBox(objectName, kEndMaximum, page);
        grid->addWidget(*box, 1, column++);
    }
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

// An assembly passes a zero offset, so its boxes read the same whether or not coordinates are
// relative to the project.
void CloneDialog::setObject(CAssembly* assembly)
{
    setObjectOf(assembly->getName(), assembly->getCoordinates(), assembly->getDimensions(), {});
}

// The bounding box supplies both the low corner and the size for a board, where the other kinds
// give their coordinates and dimensions directly.
void CloneDialog::setObject(CBoard* board)
{
    geometry::Vec3 origin;
    geometry::Vec3 size;
    board->getAABB(origin, size);
    geometry::Vec3 offset;
    board->getParentAbsoluteCoords(offset.x, offset.y, offset.z);
    setObjectOf(board->getName(), origin, size, offset);
}

void CloneDialog::setObject(CDoor* door)
{
    geometry::Vec3 offset;
    door->getParentAbsoluteCoords(offset.x, offset.y, offset.z);
    setObjectOf(door->getName(), door->getCoordinates(), door->getDimensions(), offset);
}

void CloneDialog::setObject(CHardware* hardware)
{
    geometry::Vec3 offset;
    hardware->getParentAbsoluteCoords(offset.x, offset.y, offset.z);
    setObjectOf(hardware->getName(), hardware->getCoordinates(), hardware->getDimensions(), offset);
}

void CloneDialog::setObject(CDrawer* drawer)
{
    geometry::Vec3 offset;
    drawer->getParentAbsoluteCoords(offset.x, offset.y, offset.z);
    setObjectOf(drawer->getName(), drawer->getCoordinates(), drawer->getDimensions(), offset);
}

// The offset must be stored before setLocation() runs, because shownOffset() reads it there.
void CloneDialog::setObjectOf(const std::string& name, const geometry::Vec3& location, const geometry::Vec3& size,
                              const geometry::Vec3& parentOffset)
{
    m_name = QString::fromStdString(name);
    m_lineEditName->setText(m_name);
    m_parentOffset = parentOffset;
    setLocation(&location, &size);
}

// Used with a plus sign on the way into the boxes and with a minus sign on the way out, so both
// ways go through this one choice.
geometry::Vec3 CloneDialog::shownOffset() const
{
    return m_relativeToProject ? m_parentOffset : geometry::Vec3{};
}

// Neither pointer may be null. A board at x 5, y 10, z 0 with size x 30, y 2, z 12, in a container
// at y 20, reads in project coordinates as Left 30, Right 32, Bottom 5, Top 35, Front 0 and Back
// 12.
void CloneDialog::setLocation(const geometry::Vec3* location, const geometry::Vec3* size)
{
    // Kept because the links between the end point boxes add or subtract this size on later edits.
    m_objectSize = *size;
    const geometry::Vec3 low = *location + shownOffset();
    const geometry::Vec3 high = low + *size;
    // Left, Top, Front, Right, Bottom, Back.
    const double origin[] = {low.y, high.x, low.z, high.y, low.x, high.z};
    for (int i = 0; i < static_cast<int>(m_originBoxes.size()); ++i)
        m_originBoxes[i]->setValue(origin[i]);
    // The end point starts on the item itself; the boxes agree already, so the links stay quiet.
    const std::pair<FractionSpinBox*, double> ends[] = {{m_fractEndX1, low.y},  {m_fractEndY1, low.x},
                                                        {m_fractEndZ1, low.z},  {m_fractEndX2, high.y},
                                                        {m_fractEndY2, high.x}, {m_fractEndZ2, high.z}};
    for (const auto& [box, value] : ends) {
        const QSignalBlocker quiet(box);
        box->setValue(value);
    }
}

void CloneDialog::onAbsoluteCoords(bool relativeToProject)
{
    m_relativeToProject = relativeToProject;
}

// With a width of 2, a Left of 40 sets Right to 42. That change calls onLastClonePosEndChanged(),
// which works out 40 again; a spin box given the value it already has emits nothing, so the
// exchange stops there.
void CloneDialog::onLastClonePosChanged()
{
    m_fractEndX2->setValue(m_fractEndX1->value() + m_objectSize.y);
    m_fractEndY2->setValue(m_fractEndY1->value() + m_objectSize.x);
    m_fractEndZ2->setValue(m_fractEndZ1->value() + m_objectSize.z);
}

// The reverse link: a typed high side gives the low side, and it is the low side that accepted()
// reads as the end point.
void CloneDialog::onLastClonePosEndChanged()
{
    m_fractEndX1->setValue(m_fractEndX2->value() - m_objectSize.y);
    m_fractEndY1->setValue(m_fractEndY2->value() - m_objectSize.x);
    m_fractEndZ1->setValue(m_fractEndZ2->value() - m_objectSize.z);
}

void CloneDialog::onSpaceSwitchToggled()
{
    m_spaceStackWidget->setCurrentIndex(m_spaceTypeSwitch->leftChecked() ? 0 : 1);
}

void CloneDialog::setFractionalInfo(bool fractional)
{
    for (FractionSpinBox* box : {m_fractEndX1, m_fractEndY1, m_fractEndZ1, m_fractEndX2, m_fractEndY2, m_fractEndZ2,
                                 m_fractDistance})
        box->setImperial(fractional);
    for (FractionSpinBox* box : m_originBoxes)
        box->setImperial(fractional);
}

// Copies the widgets' state into the members that the getters return, then closes the dialog as
// accepted. After a cancel the distance and the count keep their initial zeros.
void CloneDialog::accepted()
{
    // A box being edited commits its text when it loses the focus.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    // The Bottom box gives x and the Left box gives y, hence the swapped order. In project
    // coordinates with the container at y 20, a Left of 64 becomes y 44.
    m_endPoint = geometry::Vec3{m_fractEndY1->value(), m_fractEndX1->value(), m_fractEndZ1->value()} - shownOffset();
    m_direction = {};
    for (int i = 0; i < static_cast<int>(m_directionButtons.size()); ++i) {
        if (m_directionButtons[i]->isChecked())
            m_direction = kDirections[i].direction;
    }
    m_name = m_lineEditName->text();
    m_count = m_spinClonesCount->count();
    m_distance = m_fractDistance->value();
    accept();
}

// Hands out the member itself, not a copy, so a caller that rewrites the direction in place
// changes what this dialog holds.
geometry::Vec3* CloneDialog::directionVector()
{
    return &m_direction;
}

geometry::Vec3* CloneDialog::endPointVector()
{
    return &m_endPoint;
}

double CloneDialog::distance() const
{
    return m_distance;
}

int CloneDialog::clonesCount() const
{
    return m_count;
}

// Read from the switch at the time of the call, not stored by accepted(), so the widgets must
// still exist.
bool CloneDialog::endPointMethodUse() const
{
    return !m_spaceTypeSwitch->leftChecked();
}

QString CloneDialog::name() const
{
    return m_lineEditName->text();
}
