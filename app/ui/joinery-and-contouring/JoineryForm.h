#pragma once

#include "Forms/IJoinerySetupForm.h"
#include "Model/CJoinery.h"
#include "SetupPanelForm.h"

#include <array>

class AbstractJoinerySetupPage;
class CEdge;

namespace render {
class Board;
}

// The dock panel that gives one edge of the current board its joinery: None, Tenon, Tongue,
// Miter, Dado or Rabbet, one page each, with the joint previewed on the board in the main
// view's preview layout. It never changes the model: Save hands the record to the dock.
class JoineryForm : public SetupPanelForm, public IJoinerySetupForm
{
    Q_OBJECT
public:
    enum TabID { NoneTab = 0, TenonTab, TongueTab, MiterTab, DadoTab, RabbetTab, TabCount };

    explicit JoineryForm(QWidget* parent = nullptr);

    void init(const Parameters& parameters) override;
    std::pair<bool, std::unique_ptr<CJoinery>> generateJoinery(QString& error) override;
    void forceCancel() override;

    QString getMessageGroup() const override;
    AbstractJoinerySetupPage* page(int tabID) const;
    int getSelectedJoineryType() const;

    // The tabs' captions in tab order, "None" first, and the object names of the pages after it.
    static std::vector<QString> tabCaptions();
    static std::vector<QString> pageNames();
    static int mapTabIDToJoineryType(int tabID);
    static int mapJoineryTypeToTabID(int type);

public slots:
    void onJoineryTypeChanged(int tabID);
    void onShowMessage(const QString& message) override;

private:
    void setupUserInterface();
    void setupView();
    void setJoinery(const CJoinery* joinery);
    void updateUIFromJoinery(const CJoinery& joinery);
    bool createJoineryFromUI(CJoinery& joinery, QString& message);
    bool createAndVerifyJoineryFromUI(CJoinery& joinery, QString& message);
    void updatePreview() override;
    void releasePreview() override;
    bool holdsSave() const override { return m_untabbed; }
    void updateSelection();
    void writePreviewError(const QString& message);
    bool isManuallyUpdated() const;
    void startManualUpdate();
    void endManualUpdate();
    bool imperial() const;

    Parameters m_parameters;
    render::Board* m_previewBoard = nullptr;
    CJoinery m_working;
    std::array<AbstractJoinerySetupPage*, TabCount> m_pages{};
    // A stored joint that no tab shows: Save stays off until the user picks a tab.
    bool m_untabbed = false;
    QString m_previewError;
};
