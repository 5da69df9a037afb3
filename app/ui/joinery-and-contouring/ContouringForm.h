#pragma once

#include "Forms/IContouringSetupForm.h"
#include "Model/CContouring.h"
#include "SetupPanelForm.h"

#include <array>

class AbstractContouringSetupPage;
class CEdging;
class ContouringBandEdgingSetupPage;

namespace render {
class Board;
}

// The dock panel that gives one edge of the current board a profile (round over, cove,
// chamfer, V groove, bull nose, Roman) or a band edging, or profiles one hole's wall, with the
// result previewed on the board in the main view's preview layout. It never changes the
// model: Save hands the records to the dock.
class ContouringForm : public SetupPanelForm, public IContouringSetupForm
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
    int getSelectedContouringType() const;
    AbstractContouringSetupPage* page(int tabID) const;

    // The tabs' captions in tab order, "None" first.
    static std::vector<QString> tabCaptions();
    static int mapTabIDToContouringType(int tabID);
    static int mapContouringTypeToTabID(int type);

public slots:
    void onContouringTypeChanged(int tabID);
    void onShowMessage(const QString& message) override;

private:
    void setupUserInterface();
    void setupView();
    void setContouring(const CContouring* contouring);
    void setEdging(const CEdging* edging);
    CContouring defaultContouring(int type) const;
    bool createContouringFromUI(CContouring& contouring, QString& message) const;
    bool createEdgingFromUI(CEdging& edging, QString& message) const;
    void updatePreview() override;
    void releasePreview() override;
    void updateEdgeContouring();
    void updateHoleContouring();
    void updateSelection();

    Parameters m_parameters;
    render::Board* m_previewBoard = nullptr;
    CContouring m_working;
    std::array<AbstractContouringSetupPage*, TabCount> m_pages{};
    ContouringBandEdgingSetupPage* m_band = nullptr;
    // The tab of a stored profile that opened on Band Edging: chosen, it shows the stored
    // profile rather than the defaults.
    int m_storedProfileTab = -1;
    // A stored profile of a kind no tab shows: None keeps it until the user picks a tab.
    bool m_untabbed = false;
};
