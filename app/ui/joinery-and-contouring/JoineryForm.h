#pragma once

#include "Forms/IJoinerySetupForm.h"
#include "Model/CJoinery.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include <array>

class AbstractJoinerySetupPage;
class CEdge;
class QPushButton;
class QStackedWidget;
class TabBar;

namespace render {
class Board;
}

// The dock panel that gives one edge of the current board its joinery: None, Tenon, Tongue,
// Miter, Dado or Rabbet, one page each, with the joint previewed on the board in the main
// view's preview layout. It never changes the model: Save hands the record to the dock.
class JoineryForm : public AbstractDockablePanelForm, public IJoinerySetupForm
{
    Q_OBJECT
public:
    enum TabID { NoneTab = 0, TenonTab, TongueTab, MiterTab, DadoTab, RabbetTab, TabCount };

    explicit JoineryForm(QWidget* parent = nullptr);

    void init(const Parameters& parameters) override;
    std::pair<bool, std::unique_ptr<CJoinery>> generateJoinery(QString& error) override;
    void forceCancel() override;

    QString getMessageGroup() const override;
    int getSelectedTab() const;
    AbstractJoinerySetupPage* page(int tabID) const;
    int getSelectedJoineryType() const;

    static int mapTabIDToJoineryType(int tabID);
    static int mapJoineryTypeToTabID(int type);

signals:
    void finished(bool accepted);

public slots:
    void onJoineryTypeChanged(int tabID);
    void onSave();
    void onCancel();
    void onEnableSaving(bool enable);
    void onShowMessage(const QString& message);
    void onEraseMessage(const QString& message);

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }

private:
    void setupUserInterface();
    void setupView();
    void setJoinery(const CJoinery* joinery);
    void showPage(int tabID);
    void updateUIFromJoinery(const CJoinery& joinery);
    bool createJoineryFromUI(CJoinery& joinery, QString& message);
    bool createAndVerifyJoineryFromUI(CJoinery& joinery, QString& message);
    void updatePreview();
    void updateSelection();
    void refreshSaveButton();
    void writePreviewError(const QString& message);
    bool isManuallyUpdated() const;
    void startManualUpdate();
    void endManualUpdate();
    bool imperial() const;

    Parameters m_parameters;
    render::Board* m_previewBoard = nullptr;
    CJoinery m_working;
    std::array<AbstractJoinerySetupPage*, TabCount> m_pages{};
    TabBar* m_tabBar = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_pageValid = true;
    bool m_previewValid = true;
    // A stored joint that no tab shows: Save stays off until the user picks a tab.
    bool m_untabbed = false;
    QString m_previewError;
};
