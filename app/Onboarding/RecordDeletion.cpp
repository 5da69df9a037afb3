#include "Onboarding/RecordDeletion.h"

#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Onboarding/WarnedPersistence.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

namespace
{
constexpr int kYes = 0;
constexpr int kNo = 1;

IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}
}

bool RecordDeletion::confirmed(const QString& title, const QString& text)
{
    return prompt().ask(title, text, {tr("Yes"), tr("No")}, kNo, kNo) == kYes;
}

RecordDeletion::Outcome RecordDeletion::reported(bool deleted, const QString& title, const QString& failure)
{
    if (deleted)
        return Outcome::Deleted;
    prompt().warn(title, failure);
    return Outcome::Failed;
}

RecordDeletion::Outcome RecordDeletion::deleteProject(int projectId)
{
    const QString title = tr("Delete Selected Project");
    const CProject* open = CController::getController()->accessModel()->getCurrentProject();
    if (open && open->getId() == projectId) {
        prompt().inform(title, tr("You cannot delete project \"%1\" as it is in use.")
                                   .arg(QString::fromStdString(open->getName())));
        return Outcome::Kept;
    }
    if (!confirmed(tr("Project deleting confirmation"), tr("Do you really want to delete selected project?")))
        return Outcome::Kept;
    const bool deleted = withWarnedPersistence([projectId](ModelPersistence& persistence, CDatabase& database) {
        return persistence.deleteProject(database, projectId, true);
    });
    return reported(deleted, title, tr("The project could not be deleted."));
}

RecordDeletion::Outcome RecordDeletion::deleteCustomer(int customerId)
{
    const QString title = tr("Customer deleting confirmation");
    if (!confirmed(title, tr("Do you really want to delete selected customer?")))
        return Outcome::Kept;
    const bool deleted = withWarnedPersistence([customerId](ModelPersistence& persistence, CDatabase& database) {
        return persistence.deleteCustomer(database, customerId);
    });
    return reported(deleted, title, tr("The customer could not be deleted."));
}
