/*
 * Gives the material forms one route for writing a material and one check for a picture, both
 * reporting through the controller's prompt.
 */
#include "ui/materials/MaterialDialogSupport.h"

#include "Materials/QComboBoxUtility.h"
#include "Model/TexturePictureFile.h"
#include "commands/ActionDetails.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <list>
#include <string>

namespace MaterialDialogSupport
{
namespace
{
QString translated(const char* text)
{
    return QCoreApplication::translate("MaterialDialogSupport", text);
}
}

IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}

bool runMaterialCommand(ICommand* command, int* changedId)
{
    CController* controller = CController::getController();
    std::list<std::string> messages;
    // The connection ends when this object is destroyed on return, so the lambda never uses
    // changedId after the call.
    QObject context;
    QObject::connect(controller, &IController::ModelChanged, &context,
                     [changedId](const std::vector<CActionInfo>& records) {
                         for (const CActionInfo& record : records) {
                             const ItemIdentifier* changed = record.getDetails() ? record.getDetails()->getIdentifier()
                                                                                 : nullptr;
                             // Records from other sources are ignored; if several match, the last
                             // id stays. Without a match changedId keeps the caller's value.
                             if (changedId && record.getChangeSource() == eMaterials && changed && !changed->ids.empty())
                                 *changedId = changed->ids.front();
                         }
                     });
    if (controller->executeCommand(command, &messages)) {
        QComboBoxUtility::invalidateTextures();
        return true;
    }
    QStringList lines;
    for (const std::string& message : messages)
        lines << QString::fromStdString(message);
    // A refusal without messages would otherwise show an empty warning.
    if (lines.isEmpty())
        lines << translated("The material could not be saved.");
    prompt().warn(translated("Plankvane 3D"), lines.join(QLatin1Char('\n')));
    return false;
}

bool acceptPictureFile(const QString& path)
{
    const QString refusal = TexturePictureFile::newPictureRefusal(path);
    if (refusal.isEmpty())
        return true;
    // Both values go into one arg call, so a file name that contains %2 is not itself taken as a
    // place to fill.
    prompt().warn(translated("Plankvane 3D"),
                  translated("The picture \"%1\" cannot be used: %2.").arg(QFileInfo(path).fileName(), refusal));
    return false;
}
}
