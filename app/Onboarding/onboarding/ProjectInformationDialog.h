#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class CProject;
class EntryGuard;
class ICustomerInfo;
class IProject;

namespace Ui
{
class ProjectInformationWidget;
class CancelCreateButtonsWidget;
class CancelSaveButtonsWidget;
}

// A project's name, size, units, customer and notes. Add mode creates a project in the
// database and reports its id; edit mode changes a stored project: the project open in the
// workspace through one undoable command (the database gets it with the next save), any other
// one in the database only. A refused edit is told and the dialog stays open with the input.
class ProjectInformationDialog : public BaseDialog
{
    Q_OBJECT
public:
    enum Mode
    {
        AddMode = 0,
        ShowMode = 1,
        EditMode = 2
    };

    // The project is borrowed for the dialog's lifetime; none in add mode.
    ProjectInformationDialog(Mode mode, const IProject* project, QWidget* parent = nullptr);
    ~ProjectInformationDialog() override;

    // True in edit and show mode from the start, in add mode after a stored creation.
    bool isProjectCreated() const;
    int getCreatedProjectID() const;

    QString getProjectName() const;
    QString getProjectCustomerName() const;
    ICustomerInfo* getProjectCustomerInfo() const;
    QString getProjectNotes() const;
    double getProjectWidth() const;
    double getProjectHeight() const;
    double getProjectDepth() const;
    // True while the switch is on Imperial.
    bool getProjectMeasurementUnits() const;
    bool isProjectTemplateValid() const;

public slots:
    void onProjectNameEdited(const QString& text);
    void onProjectDimensionChanged(double value);
    void onSetImperialSystemOfUnits();
    void onSetMetricSystemOfUnits();
    void onAddNewCustomer();
    void onCreate();
    void onSave();

private:
    void setupUI();
    void setupProjectAddingUI();
    void setupProjectInformationShowingUI();
    void setupProjectInformationEditingUI();
    void fillProjectData();
    void loadCustomers();
    // After the customer dialog created one: list it and make it current.
    void selectNewCustomer(const QString& name);
    bool isProjectTemplateValid(std::vector<QString>& messages) const;
    void setAcceptanceAvailability(bool valid, const std::vector<QString>& messages);
    void validate();
    void setImperialDisplay(bool imperial);
    void createProject();
    // False when the edit was refused or could not be stored; the user has been told.
    bool saveProject();
    bool updateOpenProject();
    bool updateStoredProject();
    // The project as the form describes it, over a copy of the edited one.
    std::unique_ptr<CProject> editedCopy() const;
    void returnToProjectLevel();

    Mode m_mode;
    const IProject* m_project;
    int m_createdProjectId = -1;
    std::unique_ptr<Ui::ProjectInformationWidget> m_ui;
    QString m_notesShownInPart; // the whole note while the field shows it in part
    std::unique_ptr<Ui::CancelCreateButtonsWidget> m_createButtons;
    std::unique_ptr<Ui::CancelSaveButtonsWidget> m_saveButtons;
    EntryGuard* m_entries = nullptr;
};
