#include "Onboarding/CAlternativeProjectWizardPage3.h"

#include "ui_CAlternativeProjectWizardPage3.h"

#include "CDatabase.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Onboarding/NewProjectModel.h"
#include "Onboarding/DatabaseSaveFailure.h"
#include "Persistence/EntityTreePersistence.h"
#include "Utils/EditLimits.h"
#include "commands/ActionDetails.h"
#include "commands/CActionInfo.h"
#include "commands/CController.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/IUserPrompt.h"

#include "Views/OgreView.h"

#include <list>
#include <string>

namespace
{
constexpr int kFirstMaterial = 24;
constexpr int kPreviewSize = 400;

IModel* model()
{
    return CController::getController()->accessModel();
}

double& axis(geometry::Vec3& vector, int index)
{
    return index == 0 ? vector.x : index == 1 ? vector.y : vector.z;
}

double axis(const geometry::Vec3& vector, int index)
{
    return index == 0 ? vector.x : index == 1 ? vector.y : vector.z;
}

ItemIdentifier identifierOf(const IEntity& entity)
{
    ItemIdentifier identifier;
    EntityGraphOperations::buildIdentifier(entity, identifier);
    return identifier;
}

void warn(const std::list<std::string>& messages)
{
    CController::getController()->prompt().warn(
        QObject::tr("Error"), messages.empty() ? QString() : QString::fromStdString(messages.front()));
}
}

CAlternativeProjectWizardPage3::CAlternativeProjectWizardPage3(QWidget* parent)
    : QWizardPage(parent)
    , m_ui(std::make_unique<Ui::CAlternativeProjectWizardPage3>())
{
    m_ui->setupUi(this);
    m_ui->pushButtonLR->setChecked(true);
    m_spinBoxes[WidthField] = m_ui->doubleSpinBoxWidth;
    m_spinBoxes[HeightField] = m_ui->doubleSpinBoxHeight;
    m_spinBoxes[DepthField] = m_ui->doubleSpinBoxDepth;
    m_spinBoxes[LeftField] = m_ui->doubleSpinBoxLeft;
    m_spinBoxes[BottomField] = m_ui->doubleSpinBoxBottom;
    m_spinBoxes[FrontField] = m_ui->doubleSpinBoxFront;
    m_sliders[WidthField] = m_ui->horizontalSliderWidth;
    m_sliders[HeightField] = m_ui->horizontalSliderHeight;
    m_sliders[DepthField] = m_ui->horizontalSliderDepth;
    m_sliders[LeftField] = m_ui->horizontalSliderLeft;
    m_sliders[BottomField] = m_ui->horizontalSliderBottom;
    m_sliders[FrontField] = m_ui->horizontalSliderFront;
    // The room bounds them once the page opens (initializePage); until then the table does.
    for (int field = 0; field < FieldCount; ++field) {
        const EditLimits::Range& range = field < LeftField ? EditLimits::kBoardSize : EditLimits::kLength;
        const int decimals = m_spinBoxes[field]->decimals();
        m_spinBoxes[field]->setRange(EditLimits::lowestShown(range, decimals), EditLimits::highestShown(range, decimals));
    }

    // The preview changes only when the page tells it, over render objects of its own.
    m_preview = new OgreForm(m_ui->viewContainer, false);
    QObject::disconnect(GET_CONTROLLER(), nullptr, m_preview, nullptr);
    m_preview->setOwnRegistry(std::make_unique<GraphicsHolder>());
    m_preview->setFixedSize(kPreviewSize, kPreviewSize);
    m_preview->setViewNum(1);
    m_preview->layout()->setPreview(true);

    m_ownAssembly = std::make_unique<CAssembly>();
    m_assembly = m_ownAssembly.get();
    m_assembly->setName("Assembly0");
    auto board = std::make_unique<CBoard>();
    board->setName(m_ui->lineEditBoardName->text().toStdString());
    m_sliders[WidthField]->setValue(1);
    m_sliders[HeightField]->setValue(10);
    m_sliders[DepthField]->setValue(10);
    board->setBoardThicknessDirection(eWidth);
    board->setAABB({0, 0, 0}, {10, 1, 10}, eNoDimension, 0, nullptr, nullptr);
    board->setTextureId(model()->getTexture(kFirstMaterial) ? kFirstMaterial : -1);
    labelThicknessRow();
    m_board = board.release();
    m_assembly->insertBoard(m_board, -1);
    connectFields();
    m_ui->labelTexture->hide();
    m_ui->comboBox->hide();
}

CAlternativeProjectWizardPage3::~CAlternativeProjectWizardPage3()
{
    NewProjectModel::dropUnsaved(m_project);
}

void CAlternativeProjectWizardPage3::connectFields()
{
    connect(m_ui->pushButtonAddBoard, &QPushButton::clicked, this, &CAlternativeProjectWizardPage3::onAddBoardButton);
    connect(m_ui->pushButtonLR, &QPushButton::clicked, this, &CAlternativeProjectWizardPage3::onLRbutton);
    connect(m_ui->pushButtonTB, &QPushButton::clicked, this, &CAlternativeProjectWizardPage3::onTBbutton);
    connect(m_ui->pushButtonBF, &QPushButton::clicked, this, &CAlternativeProjectWizardPage3::onBFbutton);
    for (int field = 0; field < FieldCount; ++field) {
        connect(m_spinBoxes[field], qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                [this, field] { onSpinBoxChanged(field); });
        connect(m_sliders[field], &QSlider::valueChanged, this, [this, field] { onSliderChanged(field); });
    }
    connect(m_ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAlternativeProjectWizardPage3::onTextureChanged);
}

void CAlternativeProjectWizardPage3::tellPreview(int source, int action, const CBoard* board)
{
    auto details = std::make_shared<ActionDetails>();
    details->actionType = static_cast<ActionDetails::eActionType>(action);
    details->setIdentifier(identifierOf(board ? static_cast<const IEntity&>(*board) : *m_assembly));
    m_preview->Update({CActionInfo(static_cast<eElementChangeSource>(source), details)});
}

bool CAlternativeProjectWizardPage3::setProject(CProject* project)
{
    if (!NewProjectModel::open(project))
        return false;
    m_project = project;
    if (m_ownAssembly)
        m_project->insertAssembly(m_ownAssembly.release(), -1);
    m_preview->Update({CActionInfo(eProjectItem)});
    tellPreview(eAssemblyItem, ActionDetails::eInsertAction, nullptr);
    m_preview->layout()->zoomToFit();
    return true;
}

void CAlternativeProjectWizardPage3::initializePage()
{
    if (!m_project)
        return;
    int key = -1;
    if (CAssembly* first = m_project->getAssemblyByNumber(0, key))
        m_assembly = first;
    const geometry::Vec3 room = m_project->getProjectDimension();
    m_assembly->setDimensions(room);
    QComboBoxUtility::populateTextures(m_ui->comboBox, TextureComboBox::textureIconsWidth(),
                                       TextureComboBox::textureIconsHeight());
    m_ui->comboBox->setCurrentIndex(1);
    const double limits[FieldCount] = {room.y, room.x, room.z, room.y, room.x, room.z};
    for (int field = 0; field < FieldCount; ++field) {
        m_spinBoxes[field]->setMaximum(limits[field]);
        m_sliders[field]->setMaximum(static_cast<int>(limits[field]));
    }
    m_preview->Update({CActionInfo(eProjectItem)});
    tellPreview(eAssemblyItem, ActionDetails::eUpdateAction, nullptr);
    m_preview->Update({CActionInfo(eHierarchyLevel)});
    m_preview->layout()->zoomToFit();
    if (render::OgreView* view = m_preview->layout()->getView(render::View::ViewType(1), true, false))
        view->requestUpdate();
}

bool CAlternativeProjectWizardPage3::validatePage()
{
    CDatabase* database = CDatabase::local();
    if (!m_project || !database || !database->connect())
        return false;
    bool saved = database->beginTransaction()
                 && EntityTreePersistence::saveWithChildren(*m_project, *database, m_project->getCustomerInfoId(),
                                                            eCustomerInfoTable);
    if (saved)
        saved = database->commitTransaction();
    else
        database->rollbackTransaction();
    database->disconnect();
    if (!saved) {
        CController::getController()->prompt().warn(tr("New Project"),
                                                    tr("The new project could not be saved.") + DatabaseSaveFailure::reason());
        return false;
    }
    return QWizardPage::validatePage();
}

void CAlternativeProjectWizardPage3::onSpinBoxChanged(int field)
{
    const QSignalBlocker blocker(m_sliders[field]);
    m_sliders[field]->setValue(static_cast<int>(m_spinBoxes[field]->value()));
    currentBoardChanged();
}

void CAlternativeProjectWizardPage3::onSliderChanged(int field)
{
    const QSignalBlocker blocker(m_spinBoxes[field]);
    m_spinBoxes[field]->setValue(m_sliders[field]->value());
    currentBoardChanged();
}

// Position (bottom, left, front) and size (height, width, depth) as typed.
void CAlternativeProjectWizardPage3::typedBox(geometry::Vec3& origin, geometry::Vec3& size) const
{
    origin = {m_spinBoxes[BottomField]->value(), m_spinBoxes[LeftField]->value(), m_spinBoxes[FrontField]->value()};
    size = {m_spinBoxes[HeightField]->value(), m_spinBoxes[WidthField]->value(), m_spinBoxes[DepthField]->value()};
}

void CAlternativeProjectWizardPage3::currentBoardChanged()
{
    geometry::Vec3 oldOrigin;
    geometry::Vec3 oldSize;
    m_board->getAABB(oldOrigin, oldSize);
    geometry::Vec3 origin;
    geometry::Vec3 size;
    typedBox(origin, size);
    m_board->setAABB(origin, size, eNoDimension, 0, nullptr, nullptr);
    m_board->setName(m_ui->lineEditBoardName->text().toStdString());
    std::list<std::string> messages;
    if (m_board->Verify(m_assembly, nullptr, eBoardInAssembly, messages, nullptr)) {
        if (m_project)
            tellPreview(eBoardInAssembly, ActionDetails::eUpdateAction, m_board);
        return;
    }
    warn(messages);
    m_board->setAABB(oldOrigin, oldSize, eNoDimension, 0, nullptr, nullptr);
    resetUiToValues(oldOrigin, oldSize);
}

void CAlternativeProjectWizardPage3::resetUiToValues(const geometry::Vec3& origin, const geometry::Vec3& size)
{
    const double values[FieldCount] = {size.y, size.x, size.z, origin.y, origin.x, origin.z};
    for (int field = 0; field < FieldCount; ++field) {
        const QSignalBlocker spinBlocker(m_spinBoxes[field]);
        const QSignalBlocker sliderBlocker(m_sliders[field]);
        m_spinBoxes[field]->setValue(values[field]);
        m_sliders[field]->setValue(static_cast<int>(values[field]));
    }
}

// "Board" gives "Board_1", "Board_1" gives "Board_2", "Side_A" gives "Side_A_1".
QString CAlternativeProjectWizardPage3::nextName(const QString& name)
{
    QStringList parts = name.split(QLatin1Char('_'));
    bool number = false;
    const int last = parts.last().toInt(&number);
    if (number)
        parts.last() = QString::number(last + 1);
    else
        parts << QStringLiteral("1");
    return parts.join(QLatin1Char('_'));
}

void CAlternativeProjectWizardPage3::onAddBoardButton()
{
    m_board->setName(m_ui->lineEditBoardName->text().toStdString());
    m_ui->lineEditBoardName->setText(nextName(m_ui->lineEditBoardName->text()));
    std::list<std::string> messages;
    if (!m_board->Verify(m_assembly, nullptr, eBoardInAssembly, messages, nullptr)) {
        warn(messages);
        return;
    }
    auto board = std::make_unique<CBoard>();
    board->setTextureId(m_board->getTextureId());
    board->setBoardThicknessDirection(m_board->getBoardThicknessDirection());
    geometry::Vec3 origin;
    geometry::Vec3 size;
    typedBox(origin, size);
    board->setAABB(origin, size, eNoDimension, 0, nullptr, nullptr);
    board->setName(m_ui->lineEditBoardName->text().toStdString());
    m_board = board.release();
    m_assembly->insertBoard(m_board, -1);
    if (m_project)
        tellPreview(eBoardInAssembly, ActionDetails::eInsertAction, m_board);
    for (int field : {LeftField, BottomField, FrontField})
        m_spinBoxes[field]->setValue(0);
}

void CAlternativeProjectWizardPage3::onLRbutton()
{
    requestOrientation(eWidth);
}

void CAlternativeProjectWizardPage3::onTBbutton()
{
    requestOrientation(eHeight);
}

void CAlternativeProjectWizardPage3::onBFbutton()
{
    requestOrientation(eDepth);
}

void CAlternativeProjectWizardPage3::onTextureChanged(int)
{
}

// A turn exchanges the board's sizes along its thickness axis and the new one; it must still fit.
void CAlternativeProjectWizardPage3::requestOrientation(int requested)
{
    const int current = m_board->getBoardThicknessDirection();
    bool allowed = requested == current;
    if (!allowed) {
        geometry::Vec3 origin;
        geometry::Vec3 size;
        m_board->getAABB(origin, size);
        const geometry::Vec3& room = m_assembly->getDimensions();
        allowed = axis(origin, current) + axis(size, requested) <= axis(room, current)
                  && axis(origin, requested) + axis(size, current) <= axis(room, requested);
    }
    if (!allowed) {
        QPushButton* buttons[] = {m_ui->pushButtonTB, m_ui->pushButtonLR, m_ui->pushButtonBF};
        const QSignalBlocker blocker(buttons[current]);
        buttons[current]->setChecked(true);
        return;
    }
    m_orientation = requested;
    orientationChanged(requested);
}

void CAlternativeProjectWizardPage3::orientationChanged(int requested)
{
    const int current = m_board->getBoardThicknessDirection();
    CUpdateBoardCommand turn(m_board);
    turn.changeSource = eBoardInAssembly;
    turn.thicknessDirection = static_cast<eDimensionNames>(requested);
    std::swap(axis(turn.dimensions, current), axis(turn.dimensions, requested));
    const std::vector<CActionInfo> records = turn.Do(model());
    if (!records.empty() && m_project)
        m_preview->Update({records.front()});
    geometry::Vec3 origin;
    geometry::Vec3 size;
    m_board->getAABB(origin, size);
    resetUiToValues(origin, size);
    labelThicknessRow();
}

void CAlternativeProjectWizardPage3::labelThicknessRow()
{
    m_ui->labelHeight->setText(tr("Height"));
    m_ui->labelDepth->setText(tr("Depth"));
    m_ui->labelWidth->setText(tr("Width"));
    QLabel* rows[] = {m_ui->labelHeight, m_ui->labelWidth, m_ui->labelDepth};
    rows[m_orientation]->setText(tr("Thickness"));
}
