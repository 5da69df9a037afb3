#include "ui/holes/HoleSetupForm.h"

#include "ui/holes/CloneHoleDialog.h"
#include "ui/holes/FaceHoles.h"
#include "ui/holes/HoleNameRule.h"
#include "ui/misc/NotInThisVersion.h"

#include "Tools/HoleUtils.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/HolePreview/HolePreview.h"

#include "commands/CController.h"
#include "commands/CInsertHoleCommand.h"
#include "commands/CUpdateHoleCommand.h"
#include "commands/IUserPrompt.h"

#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/IModel.h"

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <list>

namespace {

constexpr double kMinimumDiameter = 0.1;
constexpr double kSizeMaximum = 2147483647.0;
constexpr double kPositionMaximum = 99999999999.0;
constexpr int kPreviewSide = 350;

FractionSpinBox* lengthBox(const char* objectName, double maximum, QWidget* parent)
{
    auto* box = new FractionSpinBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(3);
    box->setRange(0, maximum);
    return box;
}

QLabel* label(const char* objectName, const QString& text, QWidget* parent)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(QString::fromLatin1(objectName));
    return result;
}

IModel* model()
{
    return CController::getController()->accessModel();
}

} // namespace

HoleSetupForm::HoleSetupForm(const FaceIdentifier& face, bool edge, HoleType type, QWidget* parent, int)
    : CAbstractForm(parent), m_face(face), m_edge(edge), m_type(type)
{
    setUp();
    m_message->hide();
    m_ok->setEnabled(false);
    set2DPreview();
}

HoleSetupForm::HoleSetupForm(const AttributeIdentifier& hole, bool edge, CHole*, HoleType type, QWidget* parent, bool,
                             int)
    : CAbstractForm(parent), m_face(hole), m_holeId(hole), m_edge(edge), m_type(type)
{
    setUp();
    setControlsValues();
    set2DPreview();
}

HoleSetupForm::~HoleSetupForm() = default;

// ---------------------------------------------------------------- set-up

void HoleSetupForm::setUp()
{
    buildWidgets();
    m_name->setText(tr("Hole 1"));
    checkName(false);
    if (const CHole* hole = editedHole()) {
        m_contouring.reset(hole->contouring() ? new CContouring(*hole->contouring()) : nullptr);
        m_depth->setEnabled(!m_contouring || m_contouring->getContouringType() == 0);
    }
    connect(m_contouringButton, &QPushButton::clicked, this, &HoleSetupForm::on_btnContouring);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        emit cancel();
        on_btnCancel();
    });
    connect(m_ok, &QPushButton::clicked, this, &HoleSetupForm::on_btnOk);
    if (m_type == eRoundHole) {
        m_widthLabel->setText(tr("Diameter"));
        m_heightLabel->hide();
        m_height->hide();
    }
    m_contouringButton->setEnabled(!m_edge);
    const CBoard* shown = board();
    if (m_edge) {
        const auto* edge = dynamic_cast<const CEdge*>(face());
        m_faceIndex = shown && edge ? shown->getEdgeIndex(edge) : -1;
    } else {
        const auto at = static_cast<std::size_t>(m_face.itemCount);
        m_faceIndex = at < m_face.ids.size() ? m_face.ids[at] : -1;
        m_depth->setValue(thickness());
    }
    if (shown)
        FaceHoles::addOtherHoles(*m_preview, *shown, m_face, m_faceIndex, m_edge, m_holeId);
    const bool imperial = model() && model()->getCurrentUnits() == eUnits::eImperial;
    for (FractionSpinBox* box : {m_height, m_width, m_depth, m_pointA, m_pointB}) {
        box->setImperial(imperial);
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &HoleSetupForm::onHole2DPositionDimensionsChanged);
    }
}

void HoleSetupForm::buildWidgets()
{
    setObjectName(QStringLiteral("HoleSetupFormClass"));
    setWindowTitle(tr("Holes"));
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QGridLayout;
    nameRow->addWidget(label("labelNumber", tr("Name / ID"), this), 0, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("editHoleName"));
    nameRow->addWidget(m_name, 0, 1);
    layout->addLayout(nameRow);

    auto* dimensions = new QGroupBox(tr("Dimensions"), this);
    dimensions->setObjectName(QStringLiteral("groupBox"));
    auto* sizes = new QGridLayout(dimensions);
    m_heightLabel = label("labelHeight", tr("Height"), dimensions);
    m_widthLabel = label("labelWidth", tr("Width"), dimensions);
    m_height = lengthBox("spinHeight", kSizeMaximum, dimensions);
    m_width = lengthBox("spinWidth", kSizeMaximum, dimensions);
    m_depth = lengthBox("spinDepth", kSizeMaximum, dimensions);
    sizes->addWidget(m_heightLabel, 0, 0);
    sizes->addWidget(m_height, 0, 1);
    sizes->addWidget(m_widthLabel, 1, 0);
    sizes->addWidget(m_width, 1, 1);
    sizes->addWidget(label("labelNumber_5", tr("Depth"), dimensions), 2, 0);
    sizes->addWidget(m_depth, 2, 1);
    layout->addWidget(dimensions);

    auto* location = new QGroupBox(tr("Location"), this);
    location->setObjectName(QStringLiteral("groupBoxLocation"));
    auto* points = new QGridLayout(location);
    m_pointA = lengthBox("spinBottom", kPositionMaximum, location);
    m_pointB = lengthBox("spinLeft", kPositionMaximum, location);
    points->addWidget(label("label_X", tr("A"), location), 0, 0);
    points->addWidget(m_pointA, 0, 1);
    points->addWidget(label("label_Y", tr("B"), location), 1, 0);
    points->addWidget(m_pointB, 1, 1);
    layout->addWidget(location);

    m_preview = new Widgets::HolePreview(this);
    m_preview->setObjectName(QStringLiteral("m_holePreviewWidget"));
    m_preview->setMinimumSize(120, 120);
    layout->addWidget(m_preview, 1);

    auto* notesRow = new QGridLayout;
    notesRow->addWidget(label("label", tr("Notes:"), this), 0, 0);
    m_notes = new QLineEdit(this);
    m_notes->setObjectName(QStringLiteral("notesLineEdit"));
    notesRow->addWidget(m_notes, 0, 1);
    m_contouringButton = new QPushButton(tr("Contour edge"), this);
    m_contouringButton->setObjectName(QStringLiteral("btnContouring"));
    m_contouringText = new QLineEdit(this);
    m_contouringText->setObjectName(QStringLiteral("editContouring"));
    m_contouringText->setEnabled(false);
    notesRow->addWidget(m_contouringButton, 1, 0);
    notesRow->addWidget(m_contouringText, 1, 1);
    layout->addLayout(notesRow);

    m_message = label("lableMessage", tr("Error Message"), this);
    layout->addWidget(m_message);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
}

void HoleSetupForm::setControlsValues()
{
    const CHole* hole = editedHole();
    if (!hole)
        return;
    const QSignalBlocker blockers[] = {QSignalBlocker(m_height), QSignalBlocker(m_width), QSignalBlocker(m_depth),
                                       QSignalBlocker(m_pointA), QSignalBlocker(m_pointB)};
    m_name->setText(QString::fromStdString(hole->getHoleName()));
    m_notes->setText(QString::fromStdString(hole->getNotes()));
    double a = 0, b = 0, w = 0, h = 0, d = 0;
    HoleUtils::findHoleDialogParameters(m_face, *hole, a, b, w, h, d, false);
    m_pointA->setValue(a);
    m_pointB->setValue(b);
    m_height->setValue(h);
    m_width->setValue(m_type == eRoundHole ? hole->getDiameter() : w);
    m_depth->setValue(hole->getDimensions().z);
}

void HoleSetupForm::set2DPreview()
{
    m_preview->setBoard(board());
    m_preview->setHoleType(m_type, m_edge);
    m_preview->setSelectedFaceIndex(m_faceIndex);
    const int margins = 2 * Widgets::HolePreview::getHeaderSize();
    m_preview->setSizeHint(margins + kPreviewSide, margins + kPreviewSide);
    m_preview->update();
}

// ---------------------------------------------------------------- checks

bool HoleSetupForm::checkName(bool ask)
{
    return HoleNameRule::check(*m_name, board(), editedHole(), ask, prompt());
}

bool HoleSetupForm::validate()
{
    if (m_name->text().remove(QLatin1Char(' ')).isEmpty() || !(m_depth->value() > 0))
        return false;
    if (m_type == eRoundHole)
        return m_width->value() >= kMinimumDiameter;
    return m_height->value() > 0 && m_width->value() > 0;
}

void HoleSetupForm::faceValues(geometry::Vec3& coordinates, geometry::Vec3& dimensions) const
{
    const bool round = m_type == eRoundHole;
    coordinates = {m_pointA->value(), m_pointB->value(), 0};
    dimensions = {round ? m_width->value() : m_height->value(), m_width->value(), m_depth->value()};
    if (const CBoard* shown = board())
        HoleUtils::convert2DHoleValuesTo3DParams(coordinates, dimensions, *shown, m_faceIndex, m_edge, round);
}

void HoleSetupForm::onHole2DPositionDimensionsChanged()
{
    const bool round = m_type == eRoundHole;
    m_preview->setHolePositionAndDimensions(m_pointA->value(), m_pointB->value(), m_width->value(),
                                            round ? m_width->value() : m_height->value());
    m_preview->update();
    std::list<std::string> messages;
    if (!validate()) {
        messages.push_back(tr("Name and dimension parameters are required and cannot be null").toStdString());
        NotifyNotVerified(messages);
        m_ok->setEnabled(false);
        return;
    }
    geometry::Vec3 coordinates;
    geometry::Vec3 dimensions;
    faceValues(coordinates, dimensions);
    QStringList reasons;
    const bool fits = validateHolePosition(coordinates, dimensions, m_depth->value(), m_width->value(), reasons);
    if (fits) {
        NotifyVerified();
    } else {
        for (const QString& reason : reasons)
            messages.push_back(reason.toStdString());
        NotifyNotVerified(messages);
    }
    m_ok->setEnabled(fits);
}

bool HoleSetupForm::validateHolePosition(const geometry::Vec3& coordinates, const geometry::Vec3& dimensions,
                                         double depth, double diameter, QStringList& messages)
{
    std::unique_ptr<CHole> hole = createUpdatedHole(coordinates, dimensions, depth, diameter);
    hole->setParent(face());
    return checkHoleOnFace(*hole, editedHole(), m_faceIndex, m_type == eRoundHole, messages);
}

// ---------------------------------------------------------------- buttons

void HoleSetupForm::on_btnContouring()
{
    // The edge-profile dialog of holes comes with the contour-and-edging dialog.
    informNotInThisVersion(prompt(), tr("The hole's edge profile dialog"));
}

void HoleSetupForm::on_btnCancel()
{
    // Nothing of the form is in the model: every hole reaches it only through a valid OK.
}

void HoleSetupForm::on_btnOk()
{
    if (!checkName(true))
        return;
    if (!validate()) {
        prompt().inform(tr("Info"), tr("Name and dimension parameters are required and cannot be null"));
        return;
    }
    if (!m_edge && m_depth->value() > thickness()) {
        prompt().warn(tr("Hole depth"),
                      tr("Hole depth is larger than board thickness. Using board thickness instead."));
        const QSignalBlocker blocker(m_depth);
        m_depth->setValue(thickness());
        return;
    }
    geometry::Vec3 coordinates;
    geometry::Vec3 dimensions;
    faceValues(coordinates, dimensions);
    QStringList reasons;
    if (!validateHolePosition(coordinates, dimensions, m_depth->value(), m_width->value(), reasons)) {
        // The hole is shown in the preview and its reason here; the model is left alone.
        prompt().warn(tr("Warning"), reasons.join(QString()));
        std::list<std::string> messages;
        for (const QString& reason : reasons)
            messages.push_back(reason.toStdString());
        NotifyNotVerified(messages);
        return;
    }
    if (isEditing() && !editedHole()) {
        prompt().warn(tr("Warning"), tr("The hole is no longer on the board; nothing was saved."));
        return;
    }
    std::unique_ptr<CHole> hole = createUpdatedHole(coordinates, dimensions, m_depth->value(), m_width->value());
    hole->positionValid = true;
    ICommand* command = isEditing() ? static_cast<ICommand*>(CUpdateHoleCommand::create(m_holeId, hole.release()))
                                    : CInsertHoleCommand::create(m_face, hole.release());
    if (execute(command))
        emit ok();
}

std::unique_ptr<CHole> HoleSetupForm::createUpdatedHole(const geometry::Vec3& coordinates,
                                                        const geometry::Vec3& dimensions, double depth,
                                                        double diameter) const
{
    auto hole = std::make_unique<CHole>();
    const auto at = static_cast<std::size_t>(m_face.itemCount);
    const int faceId = at < m_face.ids.size() ? m_face.ids[at] : -1;
    if (m_edge)
        hole->setEdgeId(faceId);
    else
        hole->setSurfaceId(faceId);
    hole->setCoordinates(coordinates);
    hole->setDimensions(dimensions);
    hole->setDepthVal(depth);
    hole->setDiameter(diameter);
    hole->setHoleName(m_name->text().toStdString());
    hole->setContouringId(0);
    hole->setUnits(model()->getCurrentUnits());
    hole->setHoleType(m_type);
    hole->setContouring(m_contouring ? new CContouring(*m_contouring) : nullptr);
    hole->setOrientation(0);
    if (const CHole* edited = editedHole()) {
        hole->setId(edited->getId());
        hole->setParent(edited->getParent());
        hole->setModelId(edited->modelId());
    }
    hole->setNotes(m_notes->text().toStdString());
    return hole;
}

bool HoleSetupForm::execute(ICommand* command)
{
    std::list<std::string> messages;
    if (CController::getController()->executeCommand(command, &messages))
        return true;
    QString text;
    for (const std::string& message : messages)
        text += QString::fromStdString(message);
    prompt().warn(tr("Warning"), text);
    return false;
}

// ---------------------------------------------------------------- not verified

void HoleSetupForm::EnterNotVierifiedState(std::list<std::string>& messages)
{
    if (messages.empty())
        return;
    m_message->setText(QString::fromStdString(messages.front()));
    m_message->show();
}

void HoleSetupForm::LeaveNotVierifiedState()
{
    m_message->clear();
    m_message->hide();
}

void HoleSetupForm::onBlinking(QColor* color)
{
    if (!color)
        return;
    setStyleSheet(QStringLiteral("QWidget { color: rgb(%1, %2, %3); }\nQPushButton { color: black; }\nQGroupBox { "
                                 "color: black; }")
                      .arg(color->red())
                      .arg(color->green())
                      .arg(color->blue()));
}

// ---------------------------------------------------------------- lookups

bool HoleSetupForm::isEditing() const
{
    return m_holeId.type != eInvalidItem && !m_holeId.ids.empty();
}

CHole* HoleSetupForm::editedHole() const
{
    return isEditing() && model() ? dynamic_cast<CHole*>(model()->getEntityFromId(m_holeId)) : nullptr;
}

CBoard* HoleSetupForm::board() const
{
    return model() ? dynamic_cast<CBoard*>(model()->getEntityFromId(m_face.parentItemIdentifier())) : nullptr;
}

IEntity* HoleSetupForm::face() const
{
    return model() ? model()->getEntityFromId(m_face) : nullptr;
}

double HoleSetupForm::thickness() const
{
    const CBoard* shown = board();
    return shown ? shown->getBoardSize(shown->getBoardThicknessDirection()) : 0.0;
}

IUserPrompt& HoleSetupForm::prompt() const
{
    return CController::getController()->prompt();
}
