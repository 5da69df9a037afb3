/*
 * Builds the small material form and turns its controls into plain values. editMaterial() fills
 * the form from a command, runs it modally and copies the accepted values back. The texture combo
 * box ties the parts together: its index is read as "None", as a position in m_materials or as a
 * key of m_addedTextures, so entries may be appended but not reordered or removed. Name changes,
 * texture changes and the entry guard's reports lead to onTextureChanged(), which sets the single
 * error text and enables OK. The dialog owns the textures it hands out, so they have to be used
 * while it lives.
 */
#include "ui/materials/CAddNewMaterialDialog.h"

#include "Materials/QComboBoxUtility.h"
#include "Utils/EditLimits.h"
#include "Model/CTextureImage.h"
#include "Persistence/MaterialPersistence.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/IUserPrompt.h"
#include "commands/MaterialCommandBase.h"
#include "ui/materials/MaterialDialogSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>


namespace
{
// The combo box entry for no texture; the materials start at entry 1.
constexpr int kNoneEntry = 0;
constexpr int kAddedEntryData = -1;
// What getTextureType() answers when no radio is on, one past the types 0 to 3 in the table below.
constexpr int kNoType = 4;
// Both scales start here for a new material; editMaterial() overwrites them for an existing one.
constexpr double kDefaultScale = 15;
// A texture of scale 0 would have no size.

// The radios in the form's order with their material types.
const struct
{
    const char* name;
    const char* text;
    // The type differs from the position in the form: position 0 is type 1 and position 1 is type
    // 0, so the two must not be mixed up.
    int type;
} kTypeRadios[] = {{"radioSheet", "Sheet Goods", 1},
                   {"radioLumber", "Solid Lumber", 0},
                   {"radioOther", "Other", 2},
                   {"radioObjects", "Objects", 3}};

QPushButton* namedButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Takes what follows the last separator of either kind: C:\pics\oak.png gives oak.png. Without a
// separator lastIndexOf() returns -1, so mid() starts at 0 and the whole text comes back.
QString fileNameOf(const QString& path)
{
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return slashed.mid(slashed.lastIndexOf(QLatin1Char('/')) + 1);
}
}

// The order matters: setupUi() creates the widgets that all later steps use, and the combo box is
// filled before its index signal is connected, so that filling it does not run the check on a
// half-built form.
CAddNewMaterialDialog::CAddNewMaterialDialog(QWidget* parent) : QDialog(parent)
{
    setupUi();
    populateTexturesComboBox();
    connect(m_addTexturePushButton, &QPushButton::clicked, this, &CAddNewMaterialDialog::onAddTextureImage);
    connect(m_addColorTexBtn, &QPushButton::clicked, this, &CAddNewMaterialDialog::onAddColorTexture);
    // The spin box reports a double and the slider an int, so the value is rounded here to let
    // both share one handler.
    connect(m_transparencySpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { onTransparencyChanged(qRound(value)); });
    connect(m_transparencySlider, &QSlider::valueChanged, this, &CAddNewMaterialDialog::onTransparencyChanged);
    // materialAt() and the texture setters look materials up in this collection, so it has to be
    // loaded before they are called.
    persistence::loadAllMaterials(m_materials);
    m_materialNameLineEdit->setFocus();
    m_scaleXSpnBx->setValue(kDefaultScale);
    m_scaleYSpnBx->setValue(kDefaultScale);
    m_entries = new EntryGuard(this);
    m_entries->watch({m_transparencySpinBox, m_scaleXSpnBx, m_scaleYSpnBx});
    connect(m_entries, &EntryGuard::changed, this, &CAddNewMaterialDialog::onTextureChanged);
    connect(m_textureComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAddNewMaterialDialog::onTextureChanged);
    connect(m_materialNameLineEdit, &QLineEdit::textChanged, this, &CAddNewMaterialDialog::onTextureChanged);
    connect(m_okButton, &QPushButton::clicked, this, &CAddNewMaterialDialog::onOkButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // No signal has reached the check for the starting state yet, so it runs once by hand; an
    // untouched form opens with OK disabled and the reason shown.
    onTextureChanged();
}

// The entry guard goes first: a field's last commit on the way out would reach a
// half-destroyed dialog.
CAddNewMaterialDialog::~CAddNewMaterialDialog()
{
    // The guard is a child of the dialog; deleting it here also takes it off the child list, so
    // QObject does not delete it a second time.
    delete m_entries;
}

// Only creates and lays out the widgets; the constructor makes the connections afterwards.
void CAddNewMaterialDialog::setupUi()
{
    setObjectName(QStringLiteral("CAddNewMaterialDialogForm"));
    setWindowTitle(tr("Add new material"));
    setFixedSize(369, 388);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(12, 6, 12, 12);

    auto* typeGroup = new QGroupBox(this);
    typeGroup->setObjectName(QStringLiteral("groupBox"));
    auto* typeLayout = new QHBoxLayout(typeGroup);
    // m_radios[i] and kTypeRadios[i] describe the same radio, which the type getter and setter
    // rely on. The array in the class has four places, so a new table entry needs a larger array
    // too.
    for (std::size_t i = 0; i < std::size(kTypeRadios); ++i) {
        m_radios[i] = new QRadioButton(tr(kTypeRadios[i].text), typeGroup);
        m_radios[i]->setObjectName(QString::fromLatin1(kTypeRadios[i].name));
        typeLayout->addWidget(m_radios[i]);
    }
    // Position 1 is "Solid Lumber", so a new form reports type 0. Radios under one parent exclude
    // each other, which keeps a single type checked.
    m_radios[1]->setChecked(true);
    layout->addWidget(typeGroup);

    auto* nameLabel = new QLabel(tr("Name of Material"), this);
    nameLabel->setObjectName(QStringLiteral("label"));
    layout->addWidget(nameLabel);
    m_materialNameLineEdit = new QLineEdit(this);
    m_materialNameLineEdit->setObjectName(QStringLiteral("materialNameLineEdit"));
    layout->addWidget(m_materialNameLineEdit);

    auto* textureGroup = new QGroupBox(tr("Choose texture"), this);
    textureGroup->setObjectName(QStringLiteral("groupBox_4"));
    auto* textureLayout = new QGridLayout(textureGroup);
    m_textureComboBox = new QComboBox(textureGroup);
    m_textureComboBox->setObjectName(QStringLiteral("TextureComboBox"));
    m_textureComboBox->setFixedSize(110, 80);
    m_textureComboBox->setMaxVisibleItems(3);
    m_textureComboBox->setIconSize(QSize(QComboBoxUtility::kIconSide, QComboBoxUtility::kIconSide));
    textureLayout->addWidget(m_textureComboBox, 0, 0, 2, 1);
    m_addTexturePushButton = namedButton("addTexturePushButton", tr("Add new texture"), textureGroup);
    textureLayout->addWidget(m_addTexturePushButton, 0, 1);
    m_addColorTexBtn = namedButton("addColorTexBtn", tr("Add new color"), textureGroup);
    textureLayout->addWidget(m_addColorTexBtn, 1, 1);
    layout->addWidget(textureGroup);

    auto* opacityGroup = new QGroupBox(this);
    opacityGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto* opacityLayout = new QGridLayout(opacityGroup);
    auto* opacityLabel = new QLabel(tr("Opacity"), opacityGroup);
    opacityLabel->setObjectName(QStringLiteral("label_2"));
    opacityLayout->addWidget(opacityLabel, 0, 0);
    // No decimals, since opacity is handled in whole percents.
    m_transparencySpinBox = new NumberSpinBox(0, EditLimits::kOpacity.lowest, EditLimits::kOpacity.highest, opacityGroup);
    m_transparencySpinBox->setObjectName(QStringLiteral("TransparencySpinBox"));
    opacityLayout->addWidget(m_transparencySpinBox, 0, 1);
    m_transparencySlider = new QSlider(Qt::Horizontal, opacityGroup);
    m_transparencySlider->setObjectName(QStringLiteral("transparencySlider"));
    m_transparencySlider->setRange(0, 100);
    opacityLayout->addWidget(m_transparencySlider, 1, 0, 1, 2);
    layout->addWidget(opacityGroup);

    auto* scaleGroup = new QGroupBox(tr("Scale"), this);
    scaleGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto* scaleLayout = new QGridLayout(scaleGroup);
    auto* scaleXLabel = new QLabel(tr("Horizontal"), scaleGroup);
    scaleXLabel->setObjectName(QStringLiteral("scaleXLbl"));
    scaleLayout->addWidget(scaleXLabel, 0, 0);
    m_scaleXSpnBx =
        new NumberSpinBox(EditLimits::kScaleDecimals, EditLimits::kScale.lowest, EditLimits::kScale.highest, scaleGroup);
    m_scaleXSpnBx->setObjectName(QStringLiteral("scaleXSpnBx"));
    scaleLayout->addWidget(m_scaleXSpnBx, 0, 1);
    auto* scaleYLabel = new QLabel(tr("Vertical"), scaleGroup);
    scaleYLabel->setObjectName(QStringLiteral("scaleYLbl"));
    scaleLayout->addWidget(scaleYLabel, 1, 0);
    m_scaleYSpnBx =
        new NumberSpinBox(EditLimits::kScaleDecimals, EditLimits::kScale.lowest, EditLimits::kScale.highest, scaleGroup);
    m_scaleYSpnBx->setObjectName(QStringLiteral("scaleYSpnBx"));
    scaleLayout->addWidget(m_scaleYSpnBx, 1, 1);
    layout->addWidget(scaleGroup);

    auto* bottom = new QHBoxLayout;
    // The text also carries the form's state: onTextureChanged() enables OK only while this label
    // is empty.
    m_labelError = new QLabel(tr("Texture is empty"), this);
    m_labelError->setObjectName(QStringLiteral("labelError"));
    m_labelError->setStyleSheet(QStringLiteral("color: red;"));
    bottom->addWidget(m_labelError, 2);
    m_okButton = namedButton("okButton", tr("OK"), this);
    m_okButton->setDefault(true);
    bottom->addWidget(m_okButton);
    m_cancelButton = namedButton("cancelButton", tr("Cancel"), this);
    bottom->addWidget(m_cancelButton);
    layout->addLayout(bottom);
}

// materialAt() finds a texture purely by position, so the entries made here have to follow the
// load order of m_materials, with exactly one entry ahead of them.
void CAddNewMaterialDialog::populateTexturesComboBox()
{
    m_textureComboBox->clear();
    QComboBoxUtility::invalidateTextures();
    QComboBoxUtility::populateTextures(m_textureComboBox, QComboBoxUtility::kIconSide, QComboBoxUtility::kIconSide);
}

void CAddNewMaterialDialog::setMaterialName(const QString& name)
{
    m_materialNameLineEdit->setText(name);
}

QString CAddNewMaterialDialog::getMaterialName() const
{
    return m_materialNameLineEdit->text();
}

// On cancel it returns before the first write, so the command keeps its values. For a new material
// the command's values are not shown; the form starts from its own defaults.
bool CAddNewMaterialDialog::editMaterial(QWidget* parent, MaterialCommandBase& values, int editedId)
{
    CAddNewMaterialDialog dialog(parent);
    if (editedId >= 0) {
        dialog.setMaterialName(values.m_name);
        dialog.setTextureType(values.m_type);
        // The command holds a fraction and the form a percent. Rounding matters because a product
        // such as 28.999999999999996 has to become 29, where plain truncation would give 28.
        dialog.setOpacity(qRound(values.m_opacity * 100));
        dialog.setScaleX(values.m_scaleX);
        dialog.setScaleY(values.m_scaleY);
        dialog.setTexturePathById(editedId);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    values.m_name = dialog.getMaterialName();
    values.m_type = dialog.getTextureType();
    values.m_opacity = dialog.getOpacity() / 100.0;
    values.m_scaleX = dialog.getScaleX();
    values.m_scaleY = dialog.getScaleY();
    // The image belongs to the dialog, a local of this function, so whatever the command needs
    // from it has to be taken during this call.
    values.setTextureImage(dialog.textureImage());
    // The form has no fields for these sizes: a new material gets zeros, an edited one keeps the
    // sizes already in the command.
    if (editedId < 0) {
        values.m_width = 0;
        values.m_length = 0;
        values.m_thickness = 0;
    }
    return true;
}

void CAddNewMaterialDialog::setOpacity(int opacity)
{
    // Goes through the shared handler so that spin box and slider are both set.
    onTransparencyChanged(opacity);
}

int CAddNewMaterialDialog::getOpacity() const
{
    return m_transparencySpinBox->count();
}

void CAddNewMaterialDialog::setScaleX(double scale)
{
    m_scaleXSpnBx->setValue(scale);
}

double CAddNewMaterialDialog::getScaleX() const
{
    return m_scaleXSpnBx->value();
}

void CAddNewMaterialDialog::setScaleY(double scale)
{
    m_scaleYSpnBx->setValue(scale);
}

double CAddNewMaterialDialog::getScaleY() const
{
    return m_scaleYSpnBx->value();
}

// Searches by type, not by position: type 0 checks the radio at position 1. A type outside the
// table, such as 4, leaves the checked radio as it is.
void CAddNewMaterialDialog::setTextureType(int type)
{
    for (std::size_t i = 0; i < std::size(kTypeRadios); ++i) {
        if (kTypeRadios[i].type == type)
            m_radios[i]->setChecked(true);
    }
}

int CAddNewMaterialDialog::getTextureType() const
{
    for (std::size_t i = 0; i < std::size(kTypeRadios); ++i) {
        if (m_radios[i]->isChecked())
            return kTypeRadios[i].type;
    }
    return kNoType;
}

// Entry i from 1 to the number of materials belongs to the material at load position i - 1.
const IMaterial* CAddNewMaterialDialog::materialAt(int entry) const
{
    // Filled by getElemByNumber() and not needed here.
    int key = -1;
    // With 5 materials, entry 5 is position 4, while entry 0, entry 6 and the -1 of an empty
    // selection all give null.
    return entry >= 1 && entry <= m_materials.size() ? m_materials.getElemByNumber(entry - 1, key) : nullptr;
}

QString CAddNewMaterialDialog::getTexturePath() const
{
    const ITextureImage* image = textureImage();
    // Null stands for "None" and becomes an empty path.
    return image ? image->path() : QString();
}

const ITextureImage* CAddNewMaterialDialog::textureImage() const
{
    const int entry = m_textureComboBox->currentIndex();
    // Added textures are keyed by their combo box index. With 5 materials the entries 0 to 5 are
    // taken, so the first added one has key 6 and cannot collide with a material.
    const auto added = m_addedTextures.find(entry);
    if (added != m_addedTextures.end())
        return added->second.get();
    const IMaterial* material = materialAt(entry);
    return material ? material->textureImage() : nullptr;
}

// Entry 0 is skipped because it has no material. An id that is not found leaves the selection
// unchanged.
void CAddNewMaterialDialog::setTexturePathById(int materialId)
{
    for (int entry = 1; entry <= m_materials.size(); ++entry) {
        if (materialAt(entry)->getId() == materialId) {
            m_textureComboBox->setCurrentIndex(entry);
            return;
        }
    }
}

// The first material with exactly this path wins when several share it; without a match the
// selection stays as it was.
void CAddNewMaterialDialog::setTexturePath(const QString& path)
{
    for (int entry = 1; entry <= m_materials.size(); ++entry) {
        if (materialAt(entry)->getPath() == path.toStdString()) {
            m_textureComboBox->setCurrentIndex(entry);
            return;
        }
    }
}

// Shows one message at a time, in a fixed order: a refused number first, then the missing texture,
// then the missing name. A name of blanks counts as missing.
void CAddNewMaterialDialog::onTextureChanged()
{
    if (m_entries && !m_entries->allTaken())
        m_labelError->setText(m_entries->refusal());
    else if (m_textureComboBox->currentIndex() <= kNoneEntry)
        m_labelError->setText(tr("Texture is empty"));
    else if (m_materialNameLineEdit->text().trimmed().isEmpty())
        m_labelError->setText(tr("Name is empty"));
    else
        m_labelError->clear();
    m_okButton->setEnabled(m_labelError->text().isEmpty());
}

void CAddNewMaterialDialog::onTransparencyChanged(int value)
{
    // Both controls report to this method, so without the blockers setting one would call it again
    // from within. Moving the slider to 40 sets the spin box to 40 and ends there.
    const QSignalBlocker spinBlocker(m_transparencySpinBox);
    const QSignalBlocker sliderBlocker(m_transparencySlider);
    m_transparencySpinBox->setValue(value);
    m_transparencySlider->setValue(value);
}

void CAddNewMaterialDialog::appendTexture(std::unique_ptr<ITextureImage> image)
{
    const QImage picture = image->image(false).scaled(QComboBoxUtility::kIconSide, QComboBoxUtility::kIconSide,
                                                      Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_textureComboBox->addItem(QIcon(QPixmap::fromImage(picture)), QString(), kAddedEntryData);
    // addItem() appends, so the new entry is the last one.
    const int entry = m_textureComboBox->count() - 1;
    // Stored before the entry is selected, so that textureImage() already finds it for whatever
    // reacts to the index change.
    m_addedTextures[entry] = std::move(image);
    m_textureComboBox->setCurrentIndex(entry);
}

// Cancelling the chooser keeps the current texture, while accepting it without an existing file
// resets the selection to "None". A folder is not a file for isFile() and is turned down as well.
void CAddNewMaterialDialog::onAddTextureImage()
{
    QDialog chooser(this);
    chooser.setObjectName(QStringLiteral("addTextureDialog"));
    chooser.setWindowTitle(tr("Add new Texture"));
    auto* layout = new QVBoxLayout(&chooser);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(tr("Path: "), &chooser));
    auto* pathField = new QLineEdit(&chooser);
    pathField->setObjectName(QStringLiteral("pathLineEdit"));
    pathRow->addWidget(pathField);
    QPushButton* browse = namedButton("browseButton", tr("..."), &chooser);
    pathRow->addWidget(browse);
    layout->addLayout(pathRow);
    auto* buttonRow = new QHBoxLayout;
    QPushButton* ok = namedButton("okButton", tr("Ok"), &chooser);
    QPushButton* cancel = namedButton("cancelButton", tr("Cancel"), &chooser);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    layout->addLayout(buttonRow);
    // Keeps the full path, because the field is given just the file name. The lambda writes to it
    // by reference, which holds as the chooser runs and ends within this function.
    QString chosenPath;
    connect(browse, &QPushButton::clicked, &chooser, [&chosenPath, pathField] {
        chosenPath = MaterialDialogSupport::prompt().openFileName(tr("Please choose texture"), QDir::currentPath(),
                                                                  tr("Images (*.png *.bmp *.jpg)"));
        pathField->setText(fileNameOf(chosenPath));
    });
    connect(ok, &QPushButton::clicked, &chooser, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &chooser, &QDialog::reject);
    if (chooser.exec() != QDialog::Accepted)
        return;
    if (chosenPath.isEmpty() || !QFileInfo(chosenPath).isFile()) {
        m_textureComboBox->setCurrentIndex(kNoneEntry);
        return;
    }
    // The picture is stored by the material command, in the user texture folder under a free name.
    if (MaterialDialogSupport::acceptPictureFile(chosenPath))
        appendTexture(std::make_unique<CTextureImage>(chosenPath));
}

// Anything short of a valid colour and a "Yes" resets the selection to "None", even if another
// texture was chosen before.
void CAddNewMaterialDialog::onAddColorTexture()
{
    IUserPrompt& prompt = MaterialDialogSupport::prompt();
    const QColor color = prompt.chooseColor(Qt::white, tr("Select Color"));
    if (!color.isValid()) {
        m_textureComboBox->setCurrentIndex(kNoneEntry);
        return;
    }
    // The answer is compared as a position in the button list below, so "Yes" has to stay first.
    constexpr int kYes = 0;
    const int answer = prompt.ask(tr("Confirm color"),
                                  tr("Are you sure you want to add this color in the list of textures?"),
                                  {tr("Yes"), tr("No"), tr("Cancel")}, kYes, 2);
    if (answer != kYes) {
        m_textureComboBox->setCurrentIndex(kNoneEntry);
        return;
    }
    appendTexture(std::make_unique<CTextureImage>(color));
}

void CAddNewMaterialDialog::onOkButtonClicked()
{
    if (!m_entries->allTaken())
        return;
    const QString name = m_materialNameLineEdit->text().trimmed();
    // Written back because editMaterial() reads the name from this field after the dialog closes;
    // " Oak " is stored as "Oak".
    m_materialNameLineEdit->setText(name);
    // The name counts as free when uniqueMaterialName() returns it unchanged. Otherwise the
    // warning follows and the form stays open with its entries.
    if (QString::fromStdString(persistence::uniqueMaterialName(name.toStdString(), -1)) == name) {
        accept();
        return;
    }
    MaterialDialogSupport::prompt().warn(tr("Duplicate name"), tr("Texture with name '%1' already exists!").arg(name));
}
