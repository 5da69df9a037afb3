#pragma once

#include "AbstractMultiEdgeSetupPage.h"
#include "MultiEdgePanelSlots.h"

#include "Forms/IMultiEdgeJoinerySetupForm.h"
#include "SetupPanelForm.h"

#include <array>

class AbstractMultiEdgeJoinerySetupPage;

namespace render {
class Board;
}

// The dock panel that gives two to four selected edges of the current board one joint kind:
// the values across the thickness are shared, those along each edge are the edge's own. Each
// edge has a slot, Edge A to Edge D, highlighted in the slot's colour in the preview.
class MultiEdgeJoineryForm : public SetupPanelForm, public IMultiEdgeJoinerySetupForm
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
    AbstractMultiEdgeJoinerySetupPage* page(int tabID) const;
    int getSelectedJoineryType() const;

public slots:
    void onJoineryTypeChanged(int tabID);
    void onShowMessage(const QString& message) override;

private:
    void setupUserInterface();
    bool createJoineryFromUI(const MultiEdgeSlotData& slot, CJoinery& joinery, QString& message) const;
    bool createAndVerifyJoineryFromUI(const MultiEdgeSlotData& slot, CJoinery& joinery, QString& message) const;
    void updatePreview() override;
    void releasePreview() override;

    MultiEdgePanelSlots m_slots;
    std::array<AbstractMultiEdgeJoinerySetupPage*, TabCount> m_pages{};
};
