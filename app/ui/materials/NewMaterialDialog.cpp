/*
 * Shows the form for one material and writes it to the database through an add or an update
 * command. The constructor builds the widgets, fills them from the material if one is given, sets
 * the units and runs a first check. Edits to the name, the type and the number fields lead to
 * verifyMaterialSettings(), which decides whether Ok is enabled and what the message says. Ok
 * copies the fields into a command and closes the dialog only if that command succeeds. A null
 * m_material means a new material, and the title, the unit switch, the uniqueness check and the
 * choice of command all depend on it.
 */
#include "ui/materials/NewMaterialDialog.h"

#include "Model/CMaterial.h"
#include "Model/IModel.h"
#include "Model/ITextureImage.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/AddNewMaterialCommand.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "commands/UpdateMaterialCommand.h"
#include "ui/materials/MaterialDialogSupport.h"
#include "ui/materials/Private/MaterialTableModel.h"
#include "ui/widgets/GrainDirectionWidget.h"
#include "ui/widgets/SwitchWidget.h"
#include "ui/widgets/TexturesCombobox.h"
#include "Utils/EditLimits.h"
#include "Widgets/CharacterLimit.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardPaths>
#include <QVBoxLayout>

// Shared by all instances, so the file chooser of a later dialog opens in the folder used last. It
// is empty until a texture is first added in this run of the program.
QString NewMaterialDialog::mLastTexturePath;

namespace
{
// Compared with the units of the material or of the current model; any other value is treated as
// metric.
constexpr int kImperial = 1;
// Start value of both scales for a new material; loadMaterial() replaces it when one is edited.
constexpr double kDefaultScale = 15;

QLabel* label(const char* name, const QString& text, const char* accessibleName, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAccessibleName(QString::fromLatin1(accessibleName));
    return result;
}

QPushButton* button(const char* name, const QString& text, const char* accessibleName, QWidget* parent)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAccessibleName(QString::fromLatin1(accessibleName));
    return result;
}

// Uses the same limits and decimals as the scale cells of MaterialsSetupDialog, so both places
// accept the same range.
NumberSpinBox* scaleBox(const char* name, QWidget* parent)
{
    auto* box = new NumberSpinBox(EditLimits::kScaleDecimals, EditLimits::kScale.lowest, EditLimits::kScale.highest, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setKeyboardTracking(true);
    box->setValue(kDefaultScale);
    return box;
}

// A length box over its tag label.
CalculatorSpinBox* lengthBox(QGridLayout* grid, int column, const char* name, const QString& tag, QWidget* parent)
{
    // Row 0 of this grid is left to the section header that spans the three length columns.
    grid->addWidget(label("", tag, "lineEditTagLabel", parent), 1, column);
    auto* box = new CalculatorSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setKeyboardTracking(true);
    grid->addWidget(box, 2, column);
    grid->setColumnStretch(column, 1);
    return box;
}
}

NewMaterialDialog::NewMaterialDialog(QAbstractItemModel* tableModel, QWidget* parent, IMaterial* material)
    : BaseDialog(QStringLiteral("setupboard.html"), parent)
    , m_tableModel(tableModel)
{
    // Everything below uses the widgets created here, so this has to run first.
    setupUi();
    setupContentWidgetStyle(QStringLiteral(":/styles/new-material-dialog"));
    m_grainDirectionWidget->setMaterialGrainDirection(true);
    m_grainDirectionWidget->setGrainDirection(0);
    // The list is filled before loadMaterial() selects the material's picture in it by hash.
    m_textureComboBox->loadTextures();
    m_textureComboBox->setMaxVisibleItems(5);
    // An edited material is shown in its own units, a new one in those of the current model.
    const int units = material ? material->units() : static_cast<int>(GET_CONTROLLER()->accessModel()->getCurrentUnits());
    for (CalculatorSpinBox* box : {m_widthSpinbox, m_lengthSpinbox, m_thicknessSpinbox}) {
        box->setImperial(units == kImperial);
        // The order inside matters: the check reads m_width, m_length and m_thickness and not the
        // boxes, so they must be refreshed first or it would judge the previous numbers.
        connect(box, &FractionSpinBox::textChanged, this, [this] {
            updateMaterialDimensions();
            verifyMaterialSettings();
        });
    }
    // textEdited reports typing only, so the setText() in loadMaterial() does not start a check;
    // the last line of the constructor makes up for it.
    connect(m_nameEdit, &QLineEdit::textEdited, this, &NewMaterialDialog::verifyMaterialSettings);
    m_entries = new EntryGuard(this);
    m_entries->watch({m_widthSpinbox, m_lengthSpinbox, m_thicknessSpinbox, m_horizontalScale, m_verticalScale,
                      m_costPerUnit});
    connect(m_entries, &EntryGuard::changed, this, &NewMaterialDialog::verifyMaterialSettings);
    // The cast relies on setupUi() having installed a QGridLayout on the content widget. The
    // reason line takes the left half of row 9, beside Cancel and Ok.
    static_cast<QGridLayout*>(contentWidget()->layout())->addWidget(m_entries->reasonLine(contentWidget()), 9, 0, 1, 2);
    connect(m_materialTypeRadioGroup, qOverload<int>(&QButtonGroup::buttonClicked), this,
            &NewMaterialDialog::verifyMaterialSettings);
    connect(m_addNewColorButton, &QPushButton::clicked, this, &NewMaterialDialog::onAddNewColor);
    connect(m_addNewTexture, &QPushButton::clicked, this, &NewMaterialDialog::onAddNewTexture);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_okButton, &QPushButton::clicked, this, &NewMaterialDialog::onAccepted);
    connect(m_opacitySlider, &QSlider::valueChanged, this, &NewMaterialDialog::onOpacityChanged);
    // Set after the connection above, so onOpacityChanged() replaces the label's initial text with
    // "100 %". A new material thus starts with a stored opacity of 0.
    m_opacitySlider->setValue(100);
    setWindowTitle(tr("Add New Material"));
    if (material) {
        setWindowTitle(tr("Edit Material \"%1\"").arg(QString::fromStdString(material->getName())));
        loadMaterial(material);
    }
    // Has to follow loadMaterial(), which sets m_material; the switch is enabled or locked
    // according to it.
    setupUnits(units);
    // Brings Ok and the message in line with the finished form. Checks triggered while
    // loadMaterial() fills the boxes still see a null m_material, so the material's own name can
    // count as a duplicate until this call. A new material starts with an empty name and Ok
    // disabled.
    verifyMaterialSettings();
}

// The entry guard goes first: a field's last commit on the way out would reach a
// half-destroyed dialog.
NewMaterialDialog::~NewMaterialDialog()
{
    delete m_entries;
}

// Four columns: name, type, lengths and scales on the left two; grain, texture, opacity and cost
// on the right two. The left half of row 9 stays free for the reason line that the constructor
// adds.
void NewMaterialDialog::setupUi()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("NewMaterialDialog"));
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);

    grid->addWidget(label("materialNameLabel", tr("Material Name"), "sectionHeaderLabel", form), 0, 0, 1, 2);
    m_grainDirectionWidget = new BoardWidgets::GrainDirectionWidget(form);
    m_grainDirectionWidget->setObjectName(QStringLiteral("grainDirectionWidget"));
    grid->addWidget(m_grainDirectionWidget, 0, 2, 2, 2);
    m_nameEdit = new QLineEdit(form);
    m_nameEdit->setObjectName(QStringLiteral("materialNameLineEdit"));
    CharacterLimit::apply(*m_nameEdit, EditLimits::kMaxMaterialNameLength);
    grid->addWidget(m_nameEdit, 1, 0, 1, 2);

    grid->addWidget(label("materialType", tr("Material Type"), "sectionHeaderLabel", form), 2, 0, 1, 2);
    grid->addWidget(label("materialType_2", tr("Choose Texture"), "sectionHeaderLabel", form), 2, 2, 1, 2);
    m_materialTypeRadioGroup = new QButtonGroup(form);
    m_materialTypeRadioGroup->setObjectName(QStringLiteral("materialTypeRadioGroup"));
    // The type number becomes the button's id in the group, so checkedId() directly gives the type
    // that is stored. The order of the entries is also their tab order.
    const struct
    {
        const char* name;
        const char* text;
        int type;
        int row;
        int column;
    } radios[] = {{"sheetGoodsRadioButton", "Sheet Goods", 1, 3, 0},
                  {"solidLumberRadioButton", "Solid Lumber", 0, 3, 1},
                  {"objectsRadioButton", "Objects", 3, 4, 0},
                  {"otherRadioButton", "Other", 2, 4, 1}};
    QList<QWidget*> tabOrder{m_nameEdit};
    for (const auto& radio : radios) {
        auto* button = new QRadioButton(tr(radio.text), form);
        button->setObjectName(QString::fromLatin1(radio.name));
        m_materialTypeRadioGroup->addButton(button, radio.type);
        grid->addWidget(button, radio.row, radio.column);
        tabOrder << button;
    }
    // One radio is checked from the start, and an exclusive group does not let a click uncheck it,
    // so selectedMaterialType() has a valid type even if the user never touches the radios.
    m_materialTypeRadioGroup->button(1)->setChecked(true);

    m_textureComboBox = new TexturesCombobox(form);
    m_textureComboBox->setObjectName(QStringLiteral("selectTextureComboBox"));
    m_textureComboBox->setAccessibleName(QStringLiteral("styledCombo"));
    m_textureComboBox->setMinimumHeight(80);
    m_textureComboBox->setStyleSheet(QStringLiteral("QComboBox {\n\tqproperty-iconSize: 80px 80px;\n}"));
    m_textureComboBox->setFrame(false);
    m_textureComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_textureComboBox->setMinimumContentsLength(10);
    grid->addWidget(m_textureComboBox, 3, 2, 2, 1);
    m_addNewTexture = button("addNewTexture", tr("Add New Texture"), "linkLikeButton", form);
    grid->addWidget(m_addNewTexture, 3, 3);
    m_addNewColorButton = button("addNewColorButton", tr("Add New Color"), "linkLikeButton", form);
    grid->addWidget(m_addNewColorButton, 4, 3);

    auto* dimensions = new QGridLayout;
    dimensions->setObjectName(QStringLiteral("gridLayout_4"));
    dimensions->addWidget(label("label", tr("Material Dimensions"), "sectionHeaderLabel", form), 0, 0, 1, 3);
    m_widthSpinbox = lengthBox(dimensions, 0, "widthSpinbox", tr("Width"), form);
    m_lengthSpinbox = lengthBox(dimensions, 1, "lengthSpinbox", tr("Length"), form);
    m_thicknessSpinbox = lengthBox(dimensions, 2, "thicknessSpinbox", tr("Thickness"), form);
    // Only the upper limit is set here; a length of zero can be entered and is reported by
    // verificationMessages().
    for (CalculatorSpinBox* box : {m_widthSpinbox, m_lengthSpinbox, m_thicknessSpinbox})
        box->setMaximum(EditLimits::kSheetSize.highest);
    grid->addLayout(dimensions, 5, 0, 1, 2);
    grid->addWidget(label("materialType_3", tr("Opacity"), "sectionHeaderLabel", form), 5, 2);
    m_opacityPercentLabel = label("opacityPercentLabel", tr("30%"), "", form);
    m_opacityPercentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_opacityPercentLabel, 5, 3);

    auto* scales = new QGridLayout;
    scales->addWidget(label("horizontalScaleLabel", tr("Horizontal Scale"), "lineEditTagLabel", form), 0, 0);
    scales->addWidget(label("verticalScaleLabel", tr("Vertical Scale"), "lineEditTagLabel", form), 0, 1);
    m_horizontalScale = scaleBox("horizontalScaleDoubleSpinBox", form);
    m_verticalScale = scaleBox("verticalScaleDoubleSpinBox", form);
    scales->addWidget(m_horizontalScale, 1, 0);
    scales->addWidget(m_verticalScale, 1, 1);
    grid->addLayout(scales, 6, 0, 2, 2);
    m_opacitySlider = new QSlider(Qt::Horizontal, form);
    m_opacitySlider->setObjectName(QStringLiteral("opacitySlider"));
    m_opacitySlider->setAccessibleName(QStringLiteral("styledSlider"));
    m_opacitySlider->setRange(0, 100);
    grid->addWidget(m_opacitySlider, 6, 2, 1, 2);
    grid->addWidget(label("labelCost", tr("Cost per Unit\n(USD)"), "lineEditTagLabel", form), 7, 2);
    m_costPerUnit = new NumberSpinBox(EditLimits::kCostDecimals, EditLimits::kCost.lowest, EditLimits::kCost.highest, form);
    m_costPerUnit->setObjectName(QStringLiteral("costPerUnitSpinbox"));
    m_costPerUnit->setKeyboardTracking(true);
    grid->addWidget(m_costPerUnit, 7, 3);

    m_unitSystemSwitcher = new SwitchWidget(form);
    m_unitSystemSwitcher->setObjectName(QStringLiteral("unitSystemSwitcher"));
    grid->addWidget(m_unitSystemSwitcher, 8, 0, 1, 2);
    m_cancelButton = button("cancelButton", tr("Cancel"), "cancelButton", form);
    grid->addWidget(m_cancelButton, 9, 2);
    m_okButton = button("okButton", tr("Ok"), "primaryButton", form);
    grid->addWidget(m_okButton, 9, 3);

    tabOrder << m_widthSpinbox << m_lengthSpinbox << m_thicknessSpinbox << m_horizontalScale << m_verticalScale
             << m_textureComboBox << m_addNewTexture << m_addNewColorButton << m_opacitySlider << m_costPerUnit
             << m_cancelButton << m_okButton;
    // setTabOrder() links two widgets at a time, so the chain is built pair by pair from the front
    // of the list.
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// The switch changes only how the lengths are written: no number is converted.
void NewMaterialDialog::setupUnits(int units)
{
    m_unitSystemSwitcher->setRightLabel(tr("Metric"));
    m_unitSystemSwitcher->setLeftLabel(tr("Imperial"));
    // The units can be chosen only for a new material; an edited one keeps those it was stored
    // with.
    m_unitSystemSwitcher->setEnabled(m_material == nullptr);
    // The position is set before the signals are connected below, so this does not run the
    // notation change.
    if (units == kImperial)
        m_unitSystemSwitcher->activateLeft(false);
    else
        m_unitSystemSwitcher->activateRight(false);
    // The value is read before the notation changes and set again afterwards: a width of 24
    // entered as imperial is still 24 after switching to metric, and is then saved as 24 with
    // metric units.
    const auto notation = [this](bool imperial) {
        for (CalculatorSpinBox* box : {m_widthSpinbox, m_lengthSpinbox, m_thicknessSpinbox}) {
            const double value = box->value();
            box->setImperial(imperial);
            box->setValue(value);
        }
    };
    // Each connection holds its own copy of the lambda, so the local variable may go out of scope
    // when this method returns.
    connect(m_unitSystemSwitcher, &SwitchWidget::activatedRight, this, [notation] { notation(false); });
    connect(m_unitSystemSwitcher, &SwitchWidget::activatedLeft, this, [notation] { notation(true); });
}

void NewMaterialDialog::loadMaterial(IMaterial* material)
{
    m_nameEdit->setText(QString::fromStdString(material->getName()));
    // A type without a radio button leaves the default, Sheet Goods, checked.
    if (QAbstractButton* radio = m_materialTypeRadioGroup->button(material->getTextureType()))
        radio->setChecked(true);
    // The slider shows transparency, the reverse of the stored opacity: an opacity of 0.25 gives
    // (1 - 0.25) * 100 = 75.
    const int percent = static_cast<int>((1 - material->getOpacity()) * 100);
    m_opacitySlider->setValue(percent);
    m_opacityPercentLabel->setText(tr("%1%").arg(percent));
    m_horizontalScale->setValue(material->getScaleX());
    m_verticalScale->setValue(material->getScaleY());
    // Without a picture the combo box keeps the entry it already shows.
    if (material->textureImage())
        m_textureComboBox->setCurrentImage(material->textureImage()->hash());
    m_grainDirectionWidget->setGrainDirection(material->grainDirection());
    setStockSize(material->length(), material->width(), material->thickness());
    m_costPerUnit->setValue(material->costPerUnit());
    if (material->units() == kImperial)
        m_unitSystemSwitcher->activateLeft(false);
    else
        m_unitSystemSwitcher->activateRight(false);
    // Kept as a plain pointer and used again for the checks and on Ok, so the material must
    // outlive the dialog.
    m_material = material;
}

// Takes the length before the width, unlike the order of the boxes on the form.
void NewMaterialDialog::setStockSize(double length, double width, double thickness)
{
    m_lengthSpinbox->setValue(length);
    m_widthSpinbox->setValue(width);
    m_thicknessSpinbox->setValue(thickness);
    // Called explicitly because a box that already shows the given number need not report a
    // change.
    updateMaterialDimensions();
}

int NewMaterialDialog::selectedMaterialType() const
{
    return m_materialTypeRadioGroup->checkedId();
}

// The members are the copy that the checks and the command read. Call this after changing a box
// and before either of them.
void NewMaterialDialog::updateMaterialDimensions()
{
    m_length = m_lengthSpinbox->value();
    m_width = m_widthSpinbox->value();
    m_thickness = m_thicknessSpinbox->value();
}

// Returns what still keeps the material from being saved, in display order; an empty list means
// nothing is missing.
QStringList NewMaterialDialog::verificationMessages() const
{
    QStringList messages;
    const std::string name = m_nameEdit->text().toStdString();
    if (name.empty()) {
        messages << tr("Material name can not be empty");
    } else {
        // The edited material is left out of the comparison, or it could never keep its own name.
        // For a new one, -1 is meant to match no existing id.
        const int editedId = m_material ? m_material->getId() : -1;
        for (const auto& [id, material] : GET_CONTROLLER()->accessModel()->getMaterials()) {
            // Names must be unique within a type only, and the comparison is exact. With "Oak"
            // present as Sheet Goods, a second "Oak" there is refused, while "Oak" as Solid Lumber
            // or "oak" as Sheet Goods is accepted.
            if (id != editedId && material->getName() == name
                && material->getTextureType() == selectedMaterialType()) {
                messages << tr("Material name is not unique");
                break;
            }
        }
    }
    // One message covers all three lengths, however many of them are zero.
    if (m_width == 0 || m_length == 0 || m_thickness == 0)
        messages << tr("Width, length and height must be greater than zero");
    return messages;
}

void NewMaterialDialog::verifyMaterialSettings()
{
    // What the material still needs holds Ok back and is said in the reason line, after the
    // reason of a field that refuses its text.
    const QStringList needs = verificationMessages();
    QStringList messages = needs;
    // The length boxes are connected before the guard is created, so a check may run without one.
    if (m_entries) {
        m_entries->holdFor(needs.join(QLatin1Char('\n')));
        const QString refusal = m_entries->refusal();
        // The guard was just given the needs and may return that same text as its refusal; the
        // comparison keeps it from being shown twice. If a field refuses its text while the name
        // is empty, the field's reason comes first and the name message second.
        if (!refusal.isEmpty() && refusal != needs.join(QLatin1Char('\n')))
            messages.prepend(refusal);
    }
    if (messages.isEmpty())
        setInfoMessage(static_cast<QStyle::StandardPixmap>(-1), QString());
    else
        setInfoMessage(QStyle::SP_MessageBoxWarning, messages.join(QLatin1Char('\n')));
    // Ok depends on the combined list, so a refused field text disables it even when nothing else
    // is missing.
    m_okButton->setEnabled(messages.isEmpty());
}

// Also runs when code moves the slider, as the constructor and loadMaterial() do.
void NewMaterialDialog::onOpacityChanged(int value)
{
    m_opacityPercentLabel->setText(tr("%1 %").arg(value));
}

// Adds a picture file to the texture list and selects it there. The material itself changes only
// when Ok runs the command.
void NewMaterialDialog::onAddNewTexture()
{
    if (mLastTexturePath.isEmpty())
        mLastTexturePath = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    const QString path = MaterialDialogSupport::prompt()
                             .openFileName(tr("Locate file for the texture"), mLastTexturePath,
                                           tr("Images (*.png *.bmp *.jpg)"))
                             .trimmed();
    // An empty path means that no file was chosen, and the remembered folder stays as it was.
    if (path.isEmpty())
        return;
    // Remembered before the file is checked, so the next attempt opens in this folder even if the
    // picture is refused.
    mLastTexturePath = QFileInfo(path).absolutePath();
    if (!QFileInfo(path).isFile()) {
        qWarning() << "Texture file does not exists/can't accessed";
        return;
    }
    // addNewTexture() returns the key by which the new entry is selected; a picture that is not
    // accepted leaves the current selection alone.
    if (MaterialDialogSupport::acceptPictureFile(path))
        m_textureComboBox->setCurrentImage(m_textureComboBox->addNewTexture(path));
}

void NewMaterialDialog::onAddNewColor()
{
    const QColor color = MaterialDialogSupport::prompt().chooseColor(Qt::white, tr("Select Color"));
    // A cancelled colour dialog gives an invalid colour, and the selection then stays unchanged.
    if (color.isValid())
        m_textureComboBox->setCurrentImage(m_textureComboBox->addNewTexture(color));
}

// Accepted only after a command ran; a refused one leaves the dialog open as typed.
void NewMaterialDialog::onAccepted()
{
    // Stops while some watched field still refuses its text, so no command is built from a number
    // the user did not mean.
    if (!m_entries->allTaken())
        return;
    // Reads the boxes once more, so that the command gets what they hold now.
    updateMaterialDimensions();
    MaterialCommandBase* command = nullptr;
    if (m_material)
        command = new UpdateMaterialCommand(m_material->getId());
    else
        command = new AddNewMaterialCommand;
    setupMaterialCommandData(*command);
    // The command is handed over here and must not be used afterwards.
    if (!MaterialDialogSupport::runMaterialCommand(command))
        return;
    // The cast gives null when no model was passed or it is of another class; the refresh is then
    // skipped and the dialog still closes.
    if (auto* tableModel = qobject_cast<MaterialTableModel*>(m_tableModel))
        tableModel->refresh();
    accept();
}

// Must run before the command is executed. The lengths come from the members, so
// updateMaterialDimensions() has to be called first.
void NewMaterialDialog::setupMaterialCommandData(MaterialCommandBase& command) const
{
    command.m_name = m_nameEdit->text();
    command.m_type = selectedMaterialType();
    // Reverses the conversion in loadMaterial(): a slider at 75 is stored as 1 - 75 / 100.0 =
    // 0.25. The decimal point in 100.0 matters, since integer division would give 0 for any
    // position below 100.
    command.m_opacity = 1 - m_opacitySlider->value() / 100.0;
    command.m_scaleX = m_horizontalScale->value();
    command.m_scaleY = m_verticalScale->value();
    command.m_width = m_width;
    command.m_length = m_length;
    command.m_thickness = m_thickness;
    command.m_grainDirection = m_grainDirectionWidget->grainDirection();
    command.m_costPerUnit = m_costPerUnit->value();
    // Taken from the switch, which is locked while editing, so an update writes back the units the
    // material was loaded with.
    command.m_units = m_unitSystemSwitcher->leftChecked() ? eUnits::eImperial : eUnits::eMetric;
    command.setTextureImage(m_textureComboBox->currentImage());
}
