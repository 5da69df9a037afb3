#pragma once

#include "ui/help/CHelpDialog.h"

class HoleSetupForm;
class QVBoxLayout;

// The hole setup form as a dialog: its OK accepts, its Cancel and the window's close reject.
class HoleSetupDialog : public CHelpDialog
{
    Q_OBJECT
public:
    explicit HoleSetupDialog(QWidget* parent = nullptr);

    // Takes the form as its content and titles the dialog by the form's hole type.
    void setForm(HoleSetupForm* form);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* m_layout = nullptr;
    HoleSetupForm* m_form = nullptr;
};
