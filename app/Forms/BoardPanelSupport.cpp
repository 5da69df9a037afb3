#include "Forms/BoardPanelSupport.h"

#include "Forms/GeneralDimLocWidget.h"
#include "Shell/ApplicationSettings.h"
#include "Utils/CoordinatesConversionUtils.h"

#include "commands/CController.h"
#include "commands/CMakeUniqueNameCommand.h"

#include "Model/CBoard.h"
#include "Model/ItemIdentifier.h"

#include <QCoreApplication>

#include <memory>

bool BoardPanelSupport::projectRelative()
{
    ApplicationSettings* settings = ApplicationSettings::instance();
    return settings && settings->projectRelativeOrientation();
}

void BoardPanelSupport::loadBox(GeneralDimLocWidget& widget, const IEntity& item)
{
    const std::optional<CCL::BoundingBox> box = projectRelative()
                                                    ? CCL::findViewSpaceBoundingBox(&item, CCL::ClampAngleConverter())
                                                    : CCL::getBoundingBox(&item);
    if (!box)
        return;
    widget.m_bottom = box->position.x;
    widget.m_left = box->position.y;
    widget.m_front = box->position.z;
    widget.m_height = box->size.x;
    widget.m_width = box->size.y;
    widget.m_depth = box->size.z;
}

void BoardPanelSupport::loadContainer(GeneralDimLocWidget& widget, const CBoard& board,
                                      eElementChangeSource boardType)
{
    board.getParentAbsoluteCoords(widget.m_originHeight, widget.m_originWidth, widget.m_originDepth);
    int type = board.getType();
    if (type == eInvalidItem)
        type = boardType;
    const IEntity* parent = board.getParent();
    if (parent && ItemIdentifier::isBoardType(type)) {
        const geometry::Vec3& size = parent->getDimensions();
        widget.m_containerHeight = size.x;
        widget.m_containerWidth = size.y;
        widget.m_containerDepth = size.z;
    } else {
        widget.m_containerHeight = widget.m_containerWidth = widget.m_containerDepth = 0;
    }
}

std::optional<CCL::BoundingBox> BoardPanelSupport::localBox(const GeneralDimLocWidget& widget, const IEntity& item)
{
    const CCL::BoundingBox shown{{widget.m_bottom, widget.m_left, widget.m_front},
                                 {widget.m_height, widget.m_width, widget.m_depth}};
    if (!projectRelative())
        return shown;
    return CCL::findLocalRegion(&item, shown, CCL::ClampAngleConverter());
}

bool BoardPanelSupport::takeUniqueName(GeneralDimLocWidget& nameWidget, const ItemIdentifier& identifier)
{
    std::unique_ptr<helpers::CMakeUniqueNameCommand> unique(
        helpers::CMakeUniqueNameCommand::create(nameWidget.m_name.toStdString(), identifier));
    if (!unique)
        return false;
    unique->Do(GET_CONTROLLER()->accessModel());
    if (!unique->isAccepted())
        return false;
    nameWidget.m_name = QString::fromStdString(unique->getResultName());
    nameWidget.UpdateUI();
    return true;
}

bool BoardPanelSupport::isPlainBoard(const CBoard& board)
{
    return !board.hasContouring() && !board.hasHoles() && !board.hasJoinery() && !board.isShaped() &&
           !board.isSlanted();
}

void BoardPanelSupport::warnOfAttributes()
{
    CController::getController()->prompt().inform(
        QCoreApplication::translate("BoardPanelSupport", "Warning"),
        QCoreApplication::translate(
            "BoardPanelSupport",
            "Warning: This board has attributes and changing its size may have unexpected results."));
}
