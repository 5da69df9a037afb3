#pragma once

#include "MultiEdgePanelSlots.h"

#include "Forms/IMultiEdgeContouringSetupForm.h"
#include "SetupPanelForm.h"

#include <array>
#include <unordered_map>

class AbstractMultiEdgeContouringSetupPage;
class CContouring;
class CEdging;
class MultiEdgeContouringBandEdgingSetupPage;

// The dock panel that puts one profile or one band edging on two to four selected edges of the
// current board: the values across the board are shared, those along each edge are its own.
// Each edge has a slot, Edge A to Edge D, highlighted in its colour in the preview.
class MultiEdgeContouringForm : public SetupPanelForm, public IMultiEdgeContouringSetupForm
{
    Q_OBJECT
public:
    enum TabID { NoneTab = 0, RoundOverTab, CoveTab, ChamferTab, VGrooveTab, BullNoseTab, RomanTab, BandEdgingTab, TabCount };

    explicit MultiEdgeContouringForm(QWidget* parent = nullptr);

    void init(const Parameters& parameters) override;
    // Only the edges with a slot: the others keep what they have.
    Parameters getParameters() const override { return m_slots.parameters(); }
    std::pair<bool, std::unique_ptr<CContouring>> generateContouring(int edgeIndex) override;
    std::pair<bool, std::unique_ptr<CEdging>> generateEdging(int edgeIndex) override;
    void forceCancel() override;

    QString getMessageGroup() const override;
    int getSelectedContouringType() const;
    AbstractMultiEdgeContouringSetupPage* page(int tabID) const;

public slots:
    void onContouringTypeChanged(int tabID);
    // An empty text clears the panel's lines.
    void onShowMessage(const QString& message) override;

private:
    void setupUserInterface();
    bool createContouringFromUI(int edgeIndex, CContouring& contouring, QString& message) const;
    bool createEdgingFromUI(int edgeIndex, CEdging& edging, QString& message) const;
    void updatePreview() override;
    void releasePreview() override;

    MultiEdgePanelSlots m_slots;
    std::array<AbstractMultiEdgeContouringSetupPage*, TabCount> m_pages{};
    MultiEdgeContouringBandEdgingSetupPage* m_band = nullptr;
    // Which edges show a band in the preview: an edge without one is not drawn again, each
    // drawing being a pass over the whole outline.
    std::unordered_map<int, bool> m_bandShown;
};
