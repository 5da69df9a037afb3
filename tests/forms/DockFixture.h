#pragma once

// The dock panel controller in a main window over the loaded project of LoadedProjectFixture,
// with recording test panels for the panel kinds that other parts bring, the real board panel,
// and scripted setup forms that a test adds to the factory.

#include "LoadedProjectFixture.h"

#include "Forms/BoardForm.h"
#include "Forms/DockFormFactory.h"
#include "Forms/IBoardDetailsHandover.h"
#include "Forms/ItemFormController.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"
#include "ui/docks/DockWidget.h"

#include "Model/CAssembly.h"
#include "Model/CContouring.h"
#include "Model/CEdging.h"
#include "Model/CJoinery.h"

#include <QMainWindow>

#include <functional>
#include <memory>

// A property panel that counts the broadcasts and reloads it receives.
class TestPanel : public AbstractDockablePanelForm
{
public:
    explicit TestPanel(int formType) : m_formType(formType)
    {
        setWindowTitle(QStringLiteral("Panel %1").arg(formType));
    }

    QString getMessageGroup() const override { return QStringLiteral("TestPanel%1").arg(m_formType); }
    void Update(const std::vector<CActionInfo>& records) override
    {
        ++updates;
        AbstractDockablePanelForm::Update(records);
    }

    int formType() const { return m_formType; }
    int updates = 0;
    int kind = -1;

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }

private:
    int m_formType;
};

// The board details panel's hand-over as the setups see it: the records it holds, and a
// handler that loses its verified flag whenever an apply is refused. Its apply writes the held
// records to edge 0 of the current board as one board details update.
class TestDetailsPanel : public TestPanel, public IBoardDetailsHandover
{
public:
    TestDetailsPanel() : TestPanel(ItemFormController::eBoardDetailsForm) {}

    std::unique_ptr<CJoinery> takeJoinery() override { return std::move(joinery); }
    void putJoinery(std::unique_ptr<CJoinery> j) override { joinery = std::move(j); }
    std::unique_ptr<CContouring> takeContouring() override { return std::move(contouring); }
    void putContouring(std::unique_ptr<CContouring> c) override { contouring = std::move(c); }
    std::unique_ptr<CEdging> takeEdging() override { return std::move(edging); }
    void putEdging(std::unique_ptr<CEdging> e) override { edging = std::move(e); }
    bool isHandlerVerified() const override { return verified; }
    void resetHandler() override { verified = true; }

    std::unique_ptr<CJoinery> joinery;
    std::unique_ptr<CContouring> contouring;
    std::unique_ptr<CEdging> edging;
    bool verified = true;

protected:
    ICommand* RealApply() override;
    void EnterNotVierifiedState(std::list<std::string>&) override { verified = false; }
};

// Board panel and test panels for every other property panel kind; the setup forms a test
// adds to the factory.
class DockFixture : public LoadedProjectFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the dock in the window; the factory may be changed before.
    void initController(Qt::DockWidgetArea area = Qt::RightDockWidgetArea);
    TestPanel* panel(ItemFormController::FormType type) const;
    // The loaded board "Side" current at the board level (or inside the board).
    CBoard* enterSide(eHierarchyLevelType level = eBoardInAssemblyLevel);
    // One broadcast through the controller, as every listener receives it.
    void broadcast(const std::vector<CActionInfo>& records);
    int currentType() const;

    template <class Form>
    Form* addSetupForm(ItemFormController::FormType type)
    {
        auto* made = new Form;
        factory.set(type, {[made](ContainerPreviewManager*) { return made; }, nullptr, nullptr});
        return made;
    }

    DockFormFactory factory;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<ItemFormController> dock;
};

CActionInfo record(int source, int actionType = -1, bool undo = false);
