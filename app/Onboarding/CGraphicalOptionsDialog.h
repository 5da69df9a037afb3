#pragma once

#include "Model/CGraphicalOptions.h"

#include <QDialog>

#include <memory>

class NumberSpinBox;

namespace Ui
{
class CGraphicalOptionsDialogForm;
}

// Edits a copy of the model's graphical options: the explosion distance, a whole number from 1
// to 10. The dialog changes no model; its caller runs the update command with the result.
class CGraphicalOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // The distance is shown truncated toward zero and held to 1..10.
    explicit CGraphicalOptionsDialog(const CGraphicalOptions& options, QWidget* parent = nullptr);
    ~CGraphicalOptionsDialog() override;

    bool areGraphicalOptionsChanged() const;
    CGraphicalOptions getGraphicalOptions() const;
    void populateOptionsFromDialog(CGraphicalOptions& options) const;

private:
    CGraphicalOptions m_options;
    std::unique_ptr<Ui::CGraphicalOptionsDialogForm> m_ui;
    // Typed whole or refused, OK disabled meanwhile.
    NumberSpinBox* m_distance = nullptr;
};
