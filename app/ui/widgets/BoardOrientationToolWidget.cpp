#include "ui/widgets/BoardOrientationToolWidget.h"

#include "ui_BoardOrientationToolWidget.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"
#include "commands/IController.h"
#include "ui/widgets/OrientationSync.h"

namespace
{
const QSize kPictogramSize(48, 32);
}

BoardOrientationToolWidget::BoardOrientationToolWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::BoardOrientationToolWidgetClass)
{
    m_ui->setupUi(this);
    updatePixmaps(eNoDimension, eNoDimension);
    connect(GET_CONTROLLER(), &IController::ModelChanged, this, &BoardOrientationToolWidget::onModelChanged);
}

BoardOrientationToolWidget::~BoardOrientationToolWidget()
{
    delete m_ui;
}

void BoardOrientationToolWidget::onModelChanged(const std::vector<CActionInfo>&)
{
    IModel* model = GET_CONTROLLER()->accessModel();
    auto* board = model ? dynamic_cast<CBoard*>(model->getCurrentItem()) : nullptr;
    if (board)
        updatePixmaps(board->getBoardThicknessDirection(), board->getBoardGrainDirection());
    else
        updatePixmaps(eNoDimension, eNoDimension);
}

void BoardOrientationToolWidget::updatePixmaps(eDimensionNames thickness, eDimensionNames grain)
{
    if (thickness == m_shownThickness && grain == m_shownGrain)
        return;
    m_shownThickness = thickness;
    m_shownGrain = grain;
    const std::pair<eDimensionNames, QLabel*> labels[] = {
        {eHeight, m_ui->TBOrientLbl}, {eWidth, m_ui->LROrientLbl}, {eDepth, m_ui->FBOrientLbl}};
    for (const auto& [direction, label] : labels) {
        const OrientationSync::ButtonData data = OrientationSync::getButtonData(direction, grain);
        label->setPixmap(data.icon.pixmap(kPictogramSize, QIcon::Normal,
                                          direction == thickness ? QIcon::On : QIcon::Off));
        label->setToolTip(data.toolTip);
    }
}
