/*
 * Executes a command while listening to ModelChanged for the id of the material it touched, then
 * returns that id or warns with the command's messages.
 */
#include "ui/materials/MaterialCommandRun.h"

#include "commands/ActionDetails.h"
#include "commands/CController.h"

#include <QString>
#include <QStringList>

#include <list>
#include <string>

int runMaterialCommand(ICommand* command, const QString& title)
{
    CController* controller = CController::getController();
    int materialId = -1;
    // The command is gone once it ran; its record names the material.
    const QMetaObject::Connection watch = QObject::connect(
        controller, &IController::ModelChanged, controller, [&materialId](const std::vector<CActionInfo>& records) {
            for (const CActionInfo& record : records) {
                const ActionDetails* details = record.getDetails();
                const ItemIdentifier* identifier = details ? details->getIdentifier() : nullptr;
                // With several matching records the last one wins; with none the result stays -1
                // even though the command ran.
                if (record.getChangeSource() == eMaterials && identifier && !identifier->ids.empty())
                    materialId = identifier->ids.front();
            }
        });
    std::list<std::string> messages;
    const bool done = controller->executeCommand(command, &messages);
    // The lambda writes to a local variable, so the connection must not outlive this call.
    QObject::disconnect(watch);
    if (done)
        return materialId;
    QStringList lines;
    for (const std::string& message : messages)
        lines << QString::fromStdString(message);
    controller->prompt().warn(title, lines.join(QLatin1Char('\n')));
    return -1;
}
