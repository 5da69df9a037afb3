#pragma once

#include "Forms/ContainerItemForm.h"

// The dock panel of the current assembly of the project. Its Resize and Add Space only ask
// for their setups, which the dock panel controller runs.
class AssemblyForm : public ContainerItemForm
{
    Q_OBJECT
public:
    explicit AssemblyForm(QWidget* parent = nullptr);

signals:
    void setupResizing();
    void setupAddingSpace();

public slots:
    void onResize();
    void onAddSpace();

protected:
    IEntity* currentItem(ItemIdentifier* identifier) const override;
    void loadItem(IEntity& item, IModel& model) override;
    UpdateCommand newUpdateCommand(IEntity& item) const override;
    // Not while shrink and stretch runs, and only with the assembly itself current.
    bool mayDelete() const override;
};
