#include "commands/EntityConverter.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"

#include "Model/CAssembly.h"
#include "Model/CHardware.h"
#include "Model/IModel.h"

#include <QCoreApplication>
#include <QDebug>

#include <list>
#include <memory>
#include <string>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("EntityConverter", text); }

void tellOutcome(bool converted, const std::list<std::string>& errors)
{
    IUserPrompt& prompt = CController::getController()->prompt();
    if (converted) {
        prompt.inform(tr("Success"), tr("The item was successfully converted into an assembly item."));
        return;
    }
    QString text = tr("The item was not converted to an assembly item because of error(s):");
    for (const std::string& error : errors)
        text += "\n  * " + QString::fromStdString(error);
    prompt.inform(tr("Failure"), text);
}

} // namespace

bool EntityConverter::convertItemToAssembly(const ItemIdentifier& identifier)
{
    if (identifier.type == eInvalidItem || (identifier.ids.empty() && identifier.type != eProjectItem))
        return false;
    CController* controller = CController::getController();
    IEntity* entity = controller->accessModel()->getEntityFromId(identifier);
    if (identifier.type != eHardwareInAssembly) {
        qDebug() << "EntityConverter::convertItemToAssembly() can't convert item of type" << identifier.type << "yet.";
        return false;
    }
    const auto* hardware = dynamic_cast<const CHardware*>(entity);
    if (!hardware)
        return false;
    if (hardware->getType() != eHardwareInAssembly) {
        qDebug() << "Only hardware in assembly can be converted to assembly at the moment";
        return false;
    }
    const auto assembly = std::make_unique<CAssembly>(*hardware);
    const ItemIdentifier project(eProjectItem, {});
    auto* nested = new CNestedCommands;
    nested->pushCommand(CSelectItemsCommand::create(project, false));
    nested->pushCommand(CChangeCurrentLevelCommand::create(eProjectLevel, project, true));
    nested->pushCommand(
        CInsertObjectCommand::create(eAssemblyItem, assembly->getName(), assembly.get(), ItemIdentifier()));
    std::list<std::string> errors;
    const bool converted = controller->executeCommand(nested, &errors);
    tellOutcome(converted, errors);
    return converted;
}
