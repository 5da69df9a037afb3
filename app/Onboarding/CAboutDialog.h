#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <memory>

namespace Ui
{
class CAboutDialogClass;
}

// The version, the database schema version and the product name, a notice line, a web link and,
// when asked for, a folded "Debug Information" section that opens the per-user data folder.
class CAboutDialog : public BaseDialog
{
    Q_OBJECT
public:
    CAboutDialog(bool showDebugInformation, QWidget* parent = nullptr);
    ~CAboutDialog() override;

private slots:
    void onOpenDataFolder();

private:
    std::unique_ptr<Ui::CAboutDialogClass> m_ui;
};
