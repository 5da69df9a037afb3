#include "Forms/BoardPanelForm.h"

#include "Forms/BoardPanelSupport.h"
#include "Forms/GeneralDimLocWidget.h"
#include "ui/dockable-tool-panel/ItemPanelSupport.h"
#include "ui/widgets/GrainDirectionWidget.h"
#include "ui/widgets/OrientationWidget2.h"

#include "commands/IController.h"

BoardPanelForm::BoardPanelForm(QWidget* parent, eElementChangeSource boardType)
    : AbstractDockablePanelForm(parent), m_boardType(boardType)
{
}

GeneralDimLocWidget* BoardPanelForm::getDimLocWidget() const
{
    return m_sizeWidget;
}

eDimensionNames BoardPanelForm::getThicknessDirection() const
{
    return m_orientationWidget->thicknessDirection();
}

eDimensionNames BoardPanelForm::getGrainDirection() const
{
    return static_cast<eDimensionNames>(m_grainWidget->grainDirection());
}

void BoardPanelForm::setThicknessDirection(eDimensionNames direction)
{
    m_orientationWidget->setThicknessDirection(direction);
    m_sizeWidget->setOrientationLabels(direction);
}

void BoardPanelForm::setGrainDirection(eDimensionNames direction)
{
    m_grainWidget->setGrainDirection(direction);
}

void BoardPanelForm::warningBoardWithAttributesChanges()
{
    if (!m_plainBoard)
        BoardPanelSupport::warnOfAttributes();
}

void BoardPanelForm::onBlinking(QColor* p_pColor)
{
    ItemPanelSupport::paintTexts(m_sizeWidget, *p_pColor);
}

void BoardPanelForm::onThicknessChanged()
{
    ItemIdentifier identifier;
    if (currentBoard(&identifier))
        GET_CONTROLLER()->orientationChangeCommand({identifier}, m_orientationWidget->thicknessDirection());
}
