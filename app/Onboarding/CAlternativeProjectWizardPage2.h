#pragma once

#include "Model/ICustomerInfo.h"
#include "Model/SelectableEntityCollection.h"

#include <QWizardPage>

#include <memory>
#include <string>

class CProject;
class EntryGuard;

namespace Ui
{
class CAlternativeProjectWizardPage2;
}

// The new-project wizard's first page: the project's name, customer, system of measure and
// overall size. The project it edits becomes the controller's current project (the model owns it
// from then on) and is saved by the first-boards page. A page destroyed while its project is
// still unsaved takes the project out of the model again.
class CAlternativeProjectWizardPage2 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CAlternativeProjectWizardPage2(QWidget* parent = nullptr);
    ~CAlternativeProjectWizardPage2() override;

    // Refused, with a warning, while another project is open (making this one current would
    // free that one); the caller then keeps the project.
    bool setProject(CProject* project);
    void initializePage() override;
    bool validatePage() override;
    // Next waits while a size refuses what was typed.
    bool isComplete() const override;
    bool isProjectValid();

public slots:
    void onSelectedCustomerInfoChanged(int index);
    void onDimsChanged();

private:
    void assignCustomer(int index);
    void showUnits();
    geometry::Vec3 typedDimension() const;

    std::unique_ptr<Ui::CAlternativeProjectWizardPage2> m_ui;
    CProject* m_project = nullptr; // owned by the model
    SelectableEntityCollection<ICustomerInfo> m_customers;
    std::string m_customerName;
    EntryGuard* m_entries = nullptr;
};
