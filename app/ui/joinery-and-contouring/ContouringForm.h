#pragma once

#include "Forms/IContouringSetupForm.h"
#include "Model/CContouring.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include <array>

class AbstractContouringSetupPage;
class CEdging;
class ContouringBandEdgingSetupPage;
class QPushButton;
class QStackedWidget;
class TabBar;

namespace render {
class Board;
}

// The dock panel that gives one edge of the current board a profile (round over, cove,
// chamfer, V groove, bull nose, Roman) or a band edging, or profiles one hole's wall, with the
// result previewed on the board in the main view's preview layout. It never changes the
// model: Save hands the records to the dock.
class ContouringForm : public AbstractDockablePanelForm, public IContouringSetupForm
{
    Q_OBJECT
public:
    enum TabID { NoneTab = 0, RoundOverTab, CoveTab, ChamferTab, VGrooveTab, BullNoseTab, RomanTab, BandEdgingTab, TabCount };

    explicit ContouringForm(QWidget* parent = nullptr);

    void init(const Parameters& parameters) override;
    Parameters getParameters() const override { return m_parameters; }
    std::pair<bool, std::unique_ptr<CContouring>> generateContouring() override;
    std::pair<bool, std::unique_ptr<CEdging>> generateEdging() override;
    void forceCancel() override;

    QString getMessageGroup() const override;
    int getSelectedTab() const;
    int getSelectedContouringType() const;
    AbstractContouringSetupPage* page(int tabID) const;
    bool isSaveEnabled() const;

    static int mapTabIDToContouringType(int tabID);
    static int mapContouringTypeToTabID(int type);

signals:
    void finished(bool accepted);

public slots:
    void onContouringTypeChanged(int tabID);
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
    void showPage(int tabID);
    void setContouring(const CContouring* contouring);
    void setEdging(const CEdging* edging);
    CContouring defaultContouring(int type) const;
    bool createContouringFromUI(CContouring& contouring, QString& message) const;
    bool createEdgingFromUI(CEdging& edging, QString& message) const;
    void updatePreview();
    void updateEdgeContouring();
    void updateHoleContouring();
    void updateSelection();
    void refreshSaveButton();

    Parameters m_parameters;
    render::Board* m_previewBoard = nullptr;
    CContouring m_working;
    std::array<AbstractContouringSetupPage*, TabCount> m_pages{};
    ContouringBandEdgingSetupPage* m_band = nullptr;
    TabBar* m_tabBar = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_pageValid = true;
    bool m_previewValid = true;
    // The tab of a stored profile that opened on Band Edging: chosen, it shows the stored
    // profile rather than the defaults.
    int m_storedProfileTab = -1;
    // A stored profile of a kind no tab shows: None keeps it until the user picks a tab.
    bool m_untabbed = false;
};
