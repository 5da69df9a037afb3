#pragma once

#include "Model/CCustomerInfo.h"
#include "ui/dialogs/BaseDialog.h"

#include <memory>

namespace Ui
{
class CustomerInformationWidget;
class CancelCreateButtonsWidget;
}

// Creates a customer (id 0) or edits a stored one, and writes it to the application
// database itself. A failed write is told and the dialog stays open with what was typed.
class CustomerInformationDialog : public BaseDialog
{
    Q_OBJECT
public:
    CustomerInformationDialog(int customerId, QWidget* parent = nullptr);
    ~CustomerInformationDialog() override;

    // As typed, not trimmed.
    QString getCustomerName() const;

public slots:
    void onCreate();
    void verifyInput();

private:
    void fillCustomerInfo();
    bool isInputValid(QStringList& messages) const;
    CCustomerInfo recordToSave() const;

    int m_customerId;
    // The stored customer, or an empty one when creating.
    CCustomerInfo m_customer;
    std::unique_ptr<Ui::CustomerInformationWidget> m_ui;
    std::unique_ptr<Ui::CancelCreateButtonsWidget> m_buttons;
};
