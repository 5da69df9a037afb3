/*
 * Fills the inherited picker from the current project while the dialog is being constructed, so
 * the list is a snapshot taken at that moment.
 */
#include "Forms/MergeAssembliesDialog.h"

#include "commands/IController.h"

#include "Model/CAssembly.h"
#include "Model/CProject.h"
#include "Model/IModel.h"

#include <QCoreApplication>

MergeAssembliesDialog::MergeAssembliesDialog(const ItemIdentifier& excluded, QWidget* parent)
    : ItemPickerDialog(QStringLiteral("standardassemblies.html"), QStringLiteral("MergeAssembliesDialog"),
                       QCoreApplication::translate("MergeAssembliesDialog", "Available assemblies are listed below:"),
                       QStringLiteral("Pick second assembly to merge"), parent)
    , m_excluded(excluded)
{
    initAssemblyList();
}

ItemIdentifier MergeAssembliesDialog::selectedAssembly() const
{
    return selectedIdentifier();
}

void MergeAssembliesDialog::initAssemblyList()
{
    CProject* project = GET_CONTROLLER()->accessModel()->getCurrentProject();
    // The project is tested in the loop condition, so without one no row is added and finishList
    // still runs on the empty list.
    for (int position = 0; project && position < project->getAssembliesCount(); ++position) {
        int id = -1;
        CAssembly* assembly = project->getAssemblyByNumber(position, id);
        ItemIdentifier identifier;
        // A position that yields no assembly or no identifier is skipped, as its row would have
        // nothing to hand back.
        if (!assembly || !assembly->getIdentifier(&identifier))
            continue;
        if (!(identifier == m_excluded))
            appendRow(*assembly, identifier);
    }
    finishList();
}
