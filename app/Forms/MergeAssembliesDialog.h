#pragma once

#include "Forms/ItemPickerDialog.h"

// Picks the assembly another one is merged with: the project's assemblies in their collection
// order, less the one given (none left out for an identifier of type -1).
class MergeAssembliesDialog : public ItemPickerDialog
{
    Q_OBJECT
public:
    MergeAssembliesDialog(const ItemIdentifier& excluded, QWidget* parent);

    ItemIdentifier selectedAssembly() const;

private:
    void initAssemblyList();

    ItemIdentifier m_excluded;
};
