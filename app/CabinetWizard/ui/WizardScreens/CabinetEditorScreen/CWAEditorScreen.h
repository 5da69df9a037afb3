#pragma once

#include <QHash>
#include <QWidget>

class EntryGuard;
class IUserPrompt;
class NumberSpinBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace CabinetBuilder {

class CWACabinetPreviewWidget;
class CWAParametersPage;
class CWAProducer;
class CWAProfileModel;
class CWAStackedTabsWidget;
class Param;
class ParamGroup;

// The wizard's second screen: one cabinet model configured through its parameter pages and
// profiles, then added to the project or merged into one of its assemblies, each as one
// undo step.
class CWAEditorScreen : public QWidget
{
    Q_OBJECT
public:
    // The prompt asks every question and must outlive the screen.
    explicit CWAEditorScreen(IUserPrompt& prompt, QWidget* parent = nullptr);

    // Loads the model and rebuilds the screen; false leaves the screen as it was.
    bool setConfiguration(const QString& path);
    void setDescriptionText(const QString& text);

    CWAProducer& producer() const { return *m_producer; }
    CWAStackedTabsWidget* tabsWidget() const { return m_tabsWidget; }
    CWAParametersPage* page(ParamGroup* group) const { return m_pages.value(group); }
    QComboBox* profileSelector() const { return m_profileSelector; }
    NumberSpinBox* quantitySpinBox() const { return m_quantity; }
    QPushButton* addButton() const { return m_btnAdd; }
    QPushButton* mergeButton() const { return m_btnMerge; }
    QPushButton* updateProfileButton() const { return m_btnUpdateProfile; }
    QPushButton* deleteProfileButton() const { return m_btnDeleteProfile; }
    QPushButton* changeTemplateButton() const { return m_btnChangeTemplate; }
    QLabel* descriptionLabel() const { return m_descriptionLabel; }
    CWACabinetPreviewWidget* preview() const { return m_preview; }

signals:
    void changeTemplateClicked();

public slots:
    void onAddAssemblyToProject();
    void onMergeIntoExistingAssembly();
    void onConfigurationProcessingFailed();
    void onProfileSelected(int index);
    void onProfileIndexChanged(int index);
    void onButtonUpdateProfileClicked();
    void onButtonDeleteProfileClicked();
    void onStructureRebuild(bool force);
    void onParameterUpdated(CabinetBuilder::Param* param, int dataRole);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    bool buildParameterPages();
    void openParameterSections();
    bool buildStructurePages();
    CWAParametersPage* makePage(ParamGroup* group);
    void saveSettingsToProfile();
    void exportProfileSettings();
    void importProfileSettings();
    void loadProfile(int row);
    void selectProfileMenuItem(const QString& name);
    void backToLastProfile();
    void updateProfileButtonsVisibility();
    // The export gave no cabinet: says so, with the reason when the export showed none.
    void warnUnbuilt();
    // Where the cabinets of an Add went that found no width left in the room.
    static QString fullRoomText(int unplaced, int count, double left, bool imperial);
    void reportOutcome(bool done, const QString& success, const QString& failure,
                       const std::list<std::string>& messages);

    IUserPrompt& m_prompt;
    CWAProfileModel* m_profileModel;
    CWAProducer* m_producer;
    QString m_configurationPath;
    int m_lastProfileRow = 0;
    QHash<ParamGroup*, CWAParametersPage*> m_pages;
    bool m_structureRebuildPending = false;

    QWidget* m_previewContainer = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QPushButton* m_btnChangeTemplate = nullptr;
    QWidget* m_previewLanding = nullptr;
    CWACabinetPreviewWidget* m_preview = nullptr;
    CWAStackedTabsWidget* m_tabsWidget = nullptr;
    QComboBox* m_profileSelector = nullptr;
    QPushButton* m_btnDeleteProfile = nullptr;
    QFrame* m_line = nullptr;
    QPushButton* m_btnUpdateProfile = nullptr;
    NumberSpinBox* m_quantity = nullptr;
    // Holds Add and Merge back while the quantity refuses what was typed.
    EntryGuard* m_entries = nullptr;
    QPushButton* m_btnMerge = nullptr;
    QPushButton* m_btnAdd = nullptr;
};

} // namespace CabinetBuilder
