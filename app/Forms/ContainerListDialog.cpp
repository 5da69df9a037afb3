/*
 * Fills the picker during construction: the current project's direct children that the containers
 * delegate collects get a row each, unless their identifier is in m_excluded. The caller reads the
 * choice back through selectedContainer once the dialog is done.
 */
#include "Forms/ContainerListDialog.h"

#include "commands/IController.h"
#include "ui/materials/Private/CollectContainersMapDelegate.h"

#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"

#include <QCoreApplication>

ContainerListDialog::ContainerListDialog(const ItemIdentifier& excluded, QWidget* parent)
    : ItemPickerDialog(QString(), QStringLiteral("ContainerListDialog"),
                       QCoreApplication::translate("ContainerListDialog", "Available containers are listed below:"),
                       QStringLiteral("Pick a container"), parent)
    , m_excluded{excluded}
{
    // Runs after m_excluded is initialised, because the fill tests rows against it.
    initContainersList();
}

ItemIdentifier ContainerListDialog::selectedContainer() const
{
    return selectedIdentifier();
}

void ContainerListDialog::initContainersList()
{
    CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    if (project) {
        CollectContainersMapDelegate containers;
        // The walk reaches every descendant; only the project's own children are offered.
        auto ownChildren = [&](IEntity& entity) {
            if (entity.getParent() == project)
                containers(entity);
            return true;
        };
        project->forEachChild(ownChildren);
        for (const auto& [name, entity] : containers.containers()) {
            ItemIdentifier identifier;
            EntityGraphOperations::buildIdentifier(*entity, identifier);
            // The comparison is by identifier rather than by entity pointer, since the caller
            // hands over only an identifier.
            if (!m_excluded.count(identifier))
                appendRow(*entity, identifier);
        }
    }
    // Reached without a current project too; the list is then finished with no rows.
    finishList();
}
