#pragma once

#include "Forms/ItemPickerDialog.h"

#include <set>

// Picks the container that receives a copy of a board: the project's assemblies, by name,
// less the board's own container.
class ContainerListDialog : public ItemPickerDialog
{
    Q_OBJECT
public:
    ContainerListDialog(const ItemIdentifier& excluded, QWidget* parent);

    ItemIdentifier selectedContainer() const;

private:
    void initContainersList();

    std::set<ItemIdentifier> m_excluded;
};
