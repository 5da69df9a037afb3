#pragma once

#include "Forms/IOpenSetup.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class AbstractSetupPage;
class EntryGuard;
class PreviewLayout;
class QPushButton;
class QStackedWidget;
class TabBar;
class UserEditWatch;

namespace render {
class Board;
}

// What the dock's joinery and edge-profile panels share: the frame (a tab bar over the page
// stack, page 0 the empty "None", then Save and Cancel), the pages' signals wired to the panel,
// and Save enabled while both the page and the preview are valid. The panel itself answers a
// tab's choice, draws its preview, words its messages and lets go of the preview on Cancel.
// A way out of the project asks for what the user set and did not save.
class SetupPanelForm : public AbstractDockablePanelForm, public IOpenSetup
{
    Q_OBJECT
public:
    int getSelectedTab() const;
    bool isSaveEnabled() const;

    // A setup starts each time the dock shows the panel.
    void onActivated() override;

    bool holdsUserValues() const override;
    QString heldText() const override;
    QString addCaption() const override;
    QString addRefusal() const override;
    bool addHeld() override;
    void dropHeld() override;

    // Puts the model's current board into the layout's preview; its render board there, or null
    // without a layout or a current board.
    static render::Board* previewCurrentBoard(PreviewLayout* layout);

signals:
    void finished(bool accepted);

public slots:
    void onSave();
    void onCancel();
    void onEnableSaving(bool enable);
    virtual void onShowMessage(const QString& message) = 0;
    void onEraseMessage(const QString& message);

protected:
    // The names the style sheets and tests find the panel by, and its pages after "None".
    struct Face
    {
        QString objectName;
        QString title;
        QString stackName;
        QString styleSheet;
        std::vector<AbstractSetupPage*> pages;
        std::vector<QString> captions;
        // Where given, each page's object name, in the pages' order.
        std::vector<QString> pageNames{};
    };

    explicit SetupPanelForm(QWidget* parent);
    ~SetupPanelForm() override;

    // Once, from the panel's constructor; the panel then connects the tab bar to its own slot.
    void build(const Face& face);
    void showPage(int tabID);
    void followMessages();
    void refreshSaveButton();
    bool shownPageTakesItsEntries() const;

    virtual void updatePreview() = 0;
    virtual void releasePreview() = 0;
    // A panel may hold Save back for a reason of its own besides the page and the preview.
    virtual bool holdsSave() const { return false; }

    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }

    TabBar* m_tabBar = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_pageValid = true;
    bool m_previewValid = true;
    // One per page: the fields of the page shown hold Save back while one refuses its text.
    std::vector<std::pair<QWidget*, EntryGuard*>> m_entries;
    UserEditWatch* m_userEdits = nullptr;
    // The lines the panel shows in the message strip, in the order written.
    QStringList m_shownMessages;
};
