/*
 * Carries values between the model's items and the panel's widgets. Boxes go out through loadBox
 * and come back through localBox, and both ask projectRelative whether the numbers are in the
 * container's frame or the item's own. The loading functions only fill the widget's members; the
 * caller has to refresh what is shown.
 */
#include "Forms/BoardPanelSupport.h"

#include "Forms/GeneralDimLocWidget.h"
#include "Shell/ApplicationSettings.h"
#include "Model/CoordinatesConversionUtils.h"

#include "commands/CController.h"
#include "commands/CMakeUniqueNameCommand.h"

#include "Model/CBoard.h"
#include "Model/ItemIdentifier.h"

#include <QCoreApplication>

#include <memory>

// Without a settings object the item's own frame is used.
bool BoardPanelSupport::projectRelative()
{
    ApplicationSettings* settings = ApplicationSettings::instance();
    return settings && settings->projectRelativeOrientation();
}

// The model's x runs upwards, y across and z from front to back. A box at (10, 20, 30) is thus
// shown as bottom 10, left 20, front 30, and its size in the order height, width, depth.
void BoardPanelSupport::showBox(GeneralDimLocWidget& widget, const CCL::BoundingBox& box)
{
    widget.m_bottom = box.position.x;
    widget.m_left = box.position.y;
    widget.m_front = box.position.z;
    widget.m_height = box.size.x;
    widget.m_width = box.size.y;
    widget.m_depth = box.size.z;
}

void BoardPanelSupport::showFrame(GeneralDimLocWidget& widget, const geometry::Vec3& origin,
                                  const geometry::Vec3& containerSize)
{
    widget.m_originHeight = origin.x;
    widget.m_originWidth = origin.y;
    widget.m_originDepth = origin.z;
    widget.m_containerHeight = containerSize.x;
    widget.m_containerWidth = containerSize.y;
    widget.m_containerDepth = containerSize.z;
}

void BoardPanelSupport::loadBox(GeneralDimLocWidget& widget, const IEntity& item)
{
    const std::optional<CCL::BoundingBox> box = projectRelative()
                                                    ? CCL::findViewSpaceBoundingBox(&item, CCL::ClampAngleConverter())
                                                    : CCL::getBoundingBox(&item);
    if (box)
        showBox(widget, *box);
}

void BoardPanelSupport::loadContainer(GeneralDimLocWidget& widget, const CBoard& board,
                                      eElementChangeSource boardType)
{
    geometry::Vec3 origin;
    board.getParentAbsoluteCoords(origin.x, origin.y, origin.z);
    int type = board.getType();
    if (type == eInvalidItem)
        type = boardType;
    // The size stays zero when the board has no parent or its type, after the fallback above, is
    // not a board type.
    const IEntity* parent = board.getParent();
    showFrame(widget, origin, parent && ItemIdentifier::isBoardType(type) ? parent->getDimensions() : geometry::Vec3{});
}

// The way back from loadBox. The setting is read anew on each call, so it must be the same as when
// the box was loaded, or the numbers are read in the wrong frame.
std::optional<CCL::BoundingBox> BoardPanelSupport::localBox(const GeneralDimLocWidget& widget, const IEntity& item)
{
    const CCL::BoundingBox shown{{widget.m_bottom, widget.m_left, widget.m_front},
                                 {widget.m_height, widget.m_width, widget.m_depth}};
    if (!projectRelative())
        return shown;
    return CCL::findLocalRegion(&item, shown, CCL::ClampAngleConverter());
}

// The command is run directly on the model and not through executeCommand, since only its
// resulting name is wanted. The widget is written after acceptance, so a refused name stays as
// typed.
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

// A null typedIn differs from the size section, so the check then applies. On an early true the
// reason is left untouched; otherwise it is overwritten, and empty means nothing is refused.
bool BoardPanelSupport::refusedSizeBesides(const GeneralDimLocWidget& size, const GeneralDimLocWidget* typedIn,
                                           QString& reason)
{
    if (typedIn == &size || !size.isVisible())
        return true;
    reason = size.shownRefusal();
    return reason.isEmpty();
}
