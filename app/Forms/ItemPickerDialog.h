#pragma once

#include "Forms/Ui_ItemPickerForm.h"
#include "ui/dialogs/BaseDialog.h"

#include "Model/ItemIdentifier.h"

#include <memory>

class IEntity;

// A modal dialog that lists items of the current project and hands back the identifier of the
// one picked. A derived picker fills the list once, then calls finishList.
class ItemPickerDialog : public BaseDialog
{
    Q_OBJECT
public:
    static constexpr int kIdentifierRole = Qt::UserRole + 1;

    const Ui_ItemPickerForm& form() const { return *m_form; }

protected:
    ItemPickerDialog(const QString& helpTopic, const QString& objectName, const QString& caption,
                     const QString& title, QWidget* parent);

    void appendRow(const IEntity& entity, const ItemIdentifier& identifier);
    // The first row is current; an empty list can only be cancelled.
    void finishList();
    // The identifier of the current row; type -1 without one.
    ItemIdentifier selectedIdentifier() const;

private:
    std::unique_ptr<Ui_ItemPickerForm> m_form;
};
