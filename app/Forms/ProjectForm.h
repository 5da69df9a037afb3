#pragma once

#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include <QDate>
#include <QPixmap>

class CCustomerComboBox;
class FractionSpinBox;
class ICustomerInfo;
class ProjectPreviewImageWidget;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class SwitchWidget;

// The dock panel of the current project: name, size, units (shown only), dates, preview
// picture, customer and notes. Each accepted edit is applied at once as one project update;
// the panel reloads when shown and when someone else updates the project.
class ProjectForm : public AbstractDockablePanelForm
{
    Q_OBJECT
public:
    explicit ProjectForm(QWidget* parent = nullptr);
    ~ProjectForm() override;

    void fillProjectData();
    // The project's preview picture again, nothing else of the panel reloaded.
    void showPreviewImage();
    // One project update from every field; false when the controller refuses it, with its
    // messages in refusal when given, else in a box.
    bool updateProjectInformation(QString* refusal = nullptr);
    void setFractionalRepresentation(bool imperial);
    // -1 stands for the current project's customer.
    void loadCustomers(int customerId);
    bool isProjectNameValid(const QString& name, const ICustomerInfo* customer);
    bool isProjectNameValid(const QString& name, const ICustomerInfo* customer, QString& message);
    static bool isProjectWidthValid(double value);
    static bool isProjectWidthValid(double value, QString& message);
    static bool isProjectHeightValid(double value);
    static bool isProjectHeightValid(double value, QString& message);
    static bool isProjectDepthValid(double value);
    static bool isProjectDepthValid(double value, QString& message);
    double getCurrentProjectWidth() const;
    double getCurrentProjectHeight() const;
    double getCurrentProjectDepth() const;
    QString getMessageGroup() const override;
    bool holdsPendingEdit() const override;

    void startManualUpdate() { m_manualUpdate = true; }
    void endManualUpdate() { m_manualUpdate = false; }
    bool isManuallyUpdated() const { return m_manualUpdate; }

public slots:
    void setDefaults() override;
    void Update(const std::vector<CActionInfo>& records) override;
    void onPreviewImageGenerated(const QPixmap& picture);
    void onGeneratePreview();

signals:
    void makeProjectPreviewSnapshot();
    void projectPreviewImageGenerated(const QPixmap& picture);

protected:
    void showEvent(QShowEvent* event) override;
    ICommand* RealApply() override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override;
    bool FilterUpdateSources(eElementChangeSource source) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool applyFocusedEditor(QString& reason) override;

private slots:
    void onProjectNameEdited();
    void onProjectWidthChanged(double value);
    void onProjectHeightChanged(double value);
    void onProjectDepthChanged(double value);
    void onSetImperialSystemOfUnits();
    void onSetMetricSystemOfUnits();
    void onDueDateChanged(const QDate& date);
    void onStartDateChanged(const QDate& date);
    void onDeliveryDateChanged(const QDate& date);
    void onProjectCustomerChanged(int index);
    void onProjectNotesChaged();
    void onAutoGenerateProjectPreviewOnSaveChanged(bool enabled);
    void onProjectPreviewImageChanged(const QPixmap& picture);

private:
    void setupUi();
    void connectEditors();
    // A size handler: applies a positive value, else puts the project's value back.
    void onSizeChanged(FractionSpinBox* box, bool valid, double current);
    // Applies the name typed; false with the reason when it is refused.
    bool applyName(QString* refusal);
    // Whether the editor has the focus and holds typed text not applied yet; a reload leaves it.
    bool holdsTypedText(const QWidget* editor) const;

    bool m_manualUpdate = false;
    bool m_ownApply = false;

    QLineEdit* m_nameEdit = nullptr;
    FractionSpinBox* m_heightBox = nullptr;
    FractionSpinBox* m_widthBox = nullptr;
    FractionSpinBox* m_depthBox = nullptr;
    SwitchWidget* m_unitsSwitch = nullptr;
    QDateEdit* m_dueDate = nullptr;
    QDateEdit* m_startDate = nullptr;
    QDateEdit* m_deliveryDate = nullptr;
    ProjectPreviewImageWidget* m_preview = nullptr;
    CCustomerComboBox* m_customers = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    // The note shown in part (past the shown bound), read-only, kept whole; empty while shown whole.
    QString m_notesShownInPart;
};
