#pragma once

#include "ui/help/CHelpDialog.h"

#include <memory>

namespace Ui
{
class CDesignToolsDialogClass;
}

// A read-only list of the keyboard and mouse combinations of the 3D views.
class CDesignToolsDialog : public CHelpDialog
{
    Q_OBJECT
public:
    explicit CDesignToolsDialog(QWidget* parent = nullptr);
    ~CDesignToolsDialog() override;

private:
    void fillText();

    std::unique_ptr<Ui::CDesignToolsDialogClass> m_ui;
};
