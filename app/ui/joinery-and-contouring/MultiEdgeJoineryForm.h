#pragma once

#include "AbstractMultiEdgeSetupPage.h"
#include "MultiEdgePanelSlots.h"

#include "Forms/IMultiEdgeJoinerySetupForm.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include <array>

class AbstractMultiEdgeJoinerySetupPage;
class QPushButton;
class QStackedWidget;
class TabBar;

namespace render {
class Board;
}

// The dock panel that gives two to four selected edges of the current board one joint kind:
// the values across the thickness are shared, those along each edge are the edge's own. Each
// edge has a slot, Edge A to Edge D, highlighted in the slot's colour in the preview.
class MultiEdgeJoineryForm : public AbstractDockablePanelForm, public IMultiEdgeJoinerySetupForm
{
    Q_OBJECT
public:
    enum TabID { NoneTab = 0, TenonTab, TongueTab, MiterTab, DadoTab, RabbetTab, TabCount };

    explicit MultiEdgeJoineryForm(QWidget* parent = nullptr);

    void init(const Parameters& parameters) override;
    // Only the edges with a slot: the others keep their joinery.
    Parameters getParameters() const override { return m_slots.parameters(); }
    std::pair<bool, std::unique_ptr<CJoinery>> generateJoinery(int edgeIndex, QString& error) override;
    void forceCancel() override;

    QString getMessageGroup() const override;
    int getSelectedTab() const;
    AbstractMultiEdgeJoinerySetupPage* page(int tabID) const;
    int getSelectedJoineryType() const;

signals:
    void finished(bool accepted);

public slots:
    void onJoineryTypeChanged(int tabID);
    void onSave();
    void onCancel();
    void onEnableSaving(bool enable);
    void onShowMessage(const QString& message);

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }

private:
    void setupUserInterface();
    void showPage(int tabID);
    bool createJoineryFromUI(const MultiEdgeSlotData& slot, CJoinery& joinery, QString& message) const;
    bool createAndVerifyJoineryFromUI(const MultiEdgeSlotData& slot, CJoinery& joinery, QString& message) const;
    void updatePreview();
    void refreshSaveButton();

    MultiEdgePanelSlots m_slots;
    std::array<AbstractMultiEdgeJoinerySetupPage*, TabCount> m_pages{};
    TabBar* m_tabBar = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_pageValid = true;
    bool m_previewValid = true;
};
