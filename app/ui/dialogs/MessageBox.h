#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace Ui
{
class MessageBoxClass;
}

// A yes/cancel question on the base dialog; "Yes" accepts, "Cancel" and the close button
// reject. The message is shown as the label decides (plain or rich), so callers escape model
// text.
class MessageBox : public BaseDialog
{
    Q_OBJECT
public:
    explicit MessageBox(QWidget* parent = nullptr);
    ~MessageBox() override;

    virtual void setMessage(const QString& message);
    virtual void hideYesButton();
    virtual void hideCancelButton();

private:
    Ui::MessageBoxClass* m_ui;
};
