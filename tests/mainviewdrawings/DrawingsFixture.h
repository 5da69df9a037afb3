/*
 * Gives the drawing tests a main view form in which the dimensioning tools, tool bars, dialogs and
 * prompt are replaced by fakes. The factories are installed before the form is built, so its cells
 * receive these classes and the fixture can cast back to them. A test plays the user by emitting a
 * fake's signals, and then reads what the form did from the fakes' public fields or from the
 * project's drawings. Answers to names and questions come from the front of a queue, and an empty
 * queue means cancel.
 */
#pragma once

#include "FormFixture.h"

#include "MainView/DimensionDialogs.h"
#include "MainView/DimensioningToolbarServices.h"
#include "MainView/IDimensionDialogs.h"
#include "MainView/IDimensioningToolbar.h"
#include "MainView/RegistryRenderSides.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"

#include "Views/DimensioningNotifier.h"
#include "Views/IDimensioningCoordinator.h"
#include "Views/IViewTools.h"
#include "Views/OgreViewTitle.h"
#include "Views/ViewServices.h"

#include <QMessageBox>

#include <deque>
#include <map>
#include <optional>
#include <ostream>

// The dimensioning tool of one view as the form drives it: the lines it was given, its
// switches, and its signals for the test to send. Switched on and off, it takes its view
// into and out of dimensioning mode, as the tool does.
class FakeDimensioning : public render::IDimensioningCoordinator
{
public:
    struct Line
    {
        render::DimensionItem item;
        int startVertex;
        int endVertex;
        // Offset and orientation stand beside the item because updateDimension changes these two
        // and leaves the item as it was inserted.
        double offset;
        render::DimensionItem::LineOrientation orientation;
        bool parentIsBoard;
    };

    explicit FakeDimensioning(render::OgreView* view) : view(view) {}

    void setCamera(Ogre::Camera*) override {}
    void setOgreViewTitle(Ogre::RenderTargetListener*) override {}
    Ogre::RenderTargetListener* getOgreViewTitle() const override { return nullptr; }
    Ogre::AxisAlignedBox getAABB() const override { return {}; }
    float getCharHeight() const override { return 16; }
    bool notifyMouseClick(const Ogre::Ray&, const Ogre::Vector2&) override { return false; }
    bool notifyMouseMove(const Ogre::Ray&) override { return false; }
    bool notifyMouseRelease() override { return false; }
    bool notifyKeyPress(int) override { return false; }
    bool notifyKeyRelease(int) override { return false; }

    // Switching off forgets the lines before the view leaves the mode; switching on keeps whatever
    // was inserted before.
    void enableDimensioningMode(bool on) override
    {
        enabled = on;
        if (!on)
            lines.clear();
        view->enterDimensioningMode(on);
    }
    void setReadOnlyMode(bool on) override { readOnly = on; }
    bool isReadOnlyMode() const override { return readOnly; }
    void setParentObjectType(int type) override { parentType = type; }
    int getParentObjectType() const override { return parentType; }
    void insertDimension(int lineId, const render::DimensionItem& item, int startVertex, int endVertex, double offset,
                         render::DimensionItem::LineOrientation orientation, bool parentIsBoard) override
    {
        // A line id that is already present is overwritten, so inserting twice leaves one line.
        lines[lineId] = {item, startVertex, endVertex, offset, orientation, parentIsBoard};
    }
    void deleteDimension(int lineId) override { lines.erase(lineId); }
    void updateDimension(int lineId, double offset, render::DimensionItem::LineOrientation orientation) override
    {
        // at() throws for an unknown id, so an update for a line that was not inserted fails the
        // test instead of adding an empty line.
        lines.at(lineId).offset = offset;
        lines.at(lineId).orientation = orientation;
    }
    void setSelfNum(int number) override { selfNum = number; }
    int getSelfNum() const override { return selfNum; }
    render::OgreView* getOgreView() const override { return view; }
    int getType() const override { return view->viewType(); }
    void setDimensioningMode(render::InternalSelectionMode chosen) override { mode = chosen; }
    // Saves nothing itself: it sends the tool's own number, with false for a plain save and true
    // for saving under a new name. The form has to do the rest.
    void saveDimension() override { emit notifications.notifySaveDimension(selfNum, false); }
    void saveDimensionAs() override { emit notifications.notifySaveDimension(selfNum, true); }
    render::DimensioningNotifier& notifier() override { return notifications; }
    void copyElements(const render::IDimensioningCoordinator*) override {}
    const std::vector<render::DimensionItem>& getItems() const override { return items; }
    const render::DimensionHoveringData& getHoveringData() const override { return hover; }

    render::OgreView* view;
    // Stays -1 until the form assigns a number, which the save signals then carry.
    int selfNum = -1;
    render::InternalSelectionMode mode = render::ISM_SELECT;
    std::vector<render::DimensionItem> items;
    render::DimensionHoveringData hover;
    bool enabled = false;
    bool readOnly = false;
    int parentType = 0;
    std::map<int, Line> lines;
    render::DimensioningNotifier notifications;
};

class FakeTools : public render::IViewTools
{
public:
    std::unique_ptr<render::IDimensioningCoordinator> createDimensioningCoordinator(render::OgreView* view) override
    {
        return std::make_unique<FakeDimensioning>(view);
    }
    std::unique_ptr<Ogre::RenderTargetListener> createViewTitle(render::OgreView* view) override
    {
        // Checked when a view asks for its title, so realTitles must be set before the views are
        // created. Otherwise the view gets null.
        return realTitles ? std::make_unique<render::OgreViewTitle>(view) : nullptr;
    }
    render::IContourEditor* createContourEditor(render::Board*) override { return nullptr; }
    void deleteContourEditor(render::Board*) override {}
    render::ISlantingEditor* createSlantingEditor(render::Object*) override { return nullptr; }
    void deleteSlantingEditor(render::Object*) override {}

    // The views' real overlay layers, for tests of what the layer draws.
    bool realTitles = false;
};

// The tool bar of a cell: its close and save question answer as scripted.
class FakeToolbar : public IDimensioningToolbar
{
public:
    using IDimensioningToolbar::IDimensioningToolbar;

    void setDimCoord(render::IDimensioningCoordinator* coordinator) override
    {
        // An unchecked cast, which holds because FakeTools makes all the coordinators in these
        // tests.
        tool = static_cast<FakeDimensioning*>(coordinator);
    }
    void enableShowMode(bool on) override { showMode = on; }
    void setWireframeChecked(bool checked) override { wireframeChecked = checked; }
    int askToSaveDim() override { return saveAnswer; }
    // Reports the number of the tool's view, so setDimCoord must have been called with a tool
    // first.
    void close() override { emit notifyCloseDimMode(tool->view->viewNumber()); }
    void dimensionSaved() override { ++saves; }

    FakeDimensioning* tool = nullptr;
    bool showMode = false;
    bool wireframeChecked = false;
    int saveAnswer = QMessageBox::No;
    int saves = 0;
};

// The naming dialog answers from a script (none: cancelled), the drawing list picks the
// scripted id; what they were shown is kept.
class ScriptedDimensionDialogs : public IDimensionDialogs
{
public:
    struct NameRequest
    {
        QString baseName;
        QString suffix;
        QString button;
    };

    std::optional<QString> getDimName(int, const QString& baseName, const QString& suffix, const QString& buttonText,
                                      QWidget*) override
    {
        // The request is recorded before the answer is chosen, so cancelled dialogs can be checked
        // too. A test cancels by leaving the queue empty or by queuing an empty optional, which
        // also allows a cancel between two names.
        requests.push_back({baseName, suffix, buttonText});
        if (names.empty())
            return std::nullopt;
        std::optional<QString> name = names.front();
        names.pop_front();
        return name;
    }
    int drawingsCount(int) override { return listed; }
    // With nothing chosen the result is an empty optional, as if the list was closed without a
    // pick.
    std::optional<int> selectDrawing(int, QWidget*) override { return chosen; }
    void runShopDrawings() override { ++shopDrawings; }

    std::deque<std::optional<QString>> names;
    std::vector<NameRequest> requests;
    int listed = 0;
    std::optional<int> chosen;
    int shopDrawings = 0;
};

// Answers questions from a script (none left: the escape button) and keeps what was shown.
class DrawingPrompt : public IUserPrompt
{
public:
    int ask(const QString& title, const QString& text, const QStringList& buttons, int defaultButton,
            int escape) override
    {
        // Puts the whole question in one string: title Save, text Keep it?, buttons Yes and No and
        // default 0 give "Save: Keep it? [Yes/No default 0]".
        questions << title + ": " + text + " [" + buttons.join('/') + " default " + QString::number(defaultButton) +
                         "]";
        if (answers.empty())
            return escape;
        // The queued number is returned as it is, so it has to be a valid button index for the
        // question asked.
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Warnings and information share one list in the order they were shown, so a test cannot tell
    // the two kinds apart.
    void warn(const QString& title, const QString& text) override { shown << title + ": " + text; }
    void inform(const QString& title, const QString& text) override { shown << title + ": " + text; }

    std::deque<int> answers;
    QStringList questions;
    QStringList shown;
};

// The main view form with a fake dimensioning tool and tool bar in every cell and scripted
// dialogs, over the form fixture's loaded project; drawings are the project's.
class DrawingsTest : public FormTest
{
protected:
    void SetUp() override
    {
        // The tools, tool bars and dialogs must be in place before FormTest::SetUp, where the form
        // is built and asks for them.
        tools = std::make_unique<render::ViewServicesScope>(nullptr, &fakeTools);
        toolbars = std::make_unique<DimensioningToolbarScope>(toolbarCreator);
        DimensionDialogs::install(&dialogs);
        FormTest::SetUp();
        renderSides = std::make_unique<RegistryRenderSides>(registry());
        auto scripted = std::make_unique<DrawingPrompt>();
        // The controller takes ownership of the prompt. This plain pointer is valid as long as the
        // controller keeps it.
        questions = scripted.get();
        controller->setPrompt(std::move(scripted));
        // Loaded after the prompt is replaced, so messages from loading go to the scripted prompt
        // and can be dropped below.
        load();
        // The fixture's boards have no material, which the load reports.
        questions->shown.clear();
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the render sides go while the registry they refer
        // to still exists, and the fake factories go after the form whose views use them.
        renderSides.reset();
        FormTest::TearDown();
        DimensionDialogs::install(nullptr);
        toolbars.reset();
        tools.reset();
    }

    CDimensionDrawingMixinCollection& drawings() const { return *project; }
    // The id of the drawing open in a view. A view number outside the container throws instead of
    // reading past its end.
    int openIn(int view) const { return drawings().openDrawingPerView.at(static_cast<std::size_t>(view)); }
    CDimensionDrawing* drawing(int id) const
    {
        // Gives null when the entity found under the id is not a CDimensionDrawing.
        return dynamic_cast<CDimensionDrawing*>(drawings().getDimensionDrawingByID(id));
    }
    FakeDimensioning& tool(int view) const
    {
        return *static_cast<FakeDimensioning*>(form->layout()->getDimCoordinator(view));
    }
    // Valid with the default toolbarCreator below. A fixture that installs the real tool bar must
    // not use this, since the cast is not checked.
    FakeToolbar& toolbar(int view) const { return *static_cast<FakeToolbar*>(form->layout()->getDimToolbar(view)); }

    // A line from a vertex of the cabinet to one of the block, as the tool reports it.
    render::DimensionItem cabinetToBlock(float offset = 20.0f) const
    {
        render::DimensionItem item;
        // The ends are looked up in the registry when the item is made, so the project must be
        // loaded by then.
        item.ends[0].object = registry().getItem<render::Object>(cabinet());
        item.ends[0].vertexIndex = 2;
        item.ends[1].object = registry().getItem<render::Object>(blockIdentifier());
        item.ends[1].vertexIndex = 5;
        item.orientation = render::DimensionItem::LO_VERTICAL;
        item.offsetDistance = offset;
        return item;
    }
    void drawLine(int view, float offset = 20.0f)
    {
        // Sends the line as a signal and leaves the fake's lines alone, so a line that turns up
        // there was put in by the form.
        emit tool(view).notifications.notifyInsertDimension(view, cabinetToBlock(offset));
    }
    int linesOf(int drawingId) const { return drawing(drawingId)->dimensionLines().size(); }

    // A named drawing of the project made for the view, not open anywhere.
    int storedDrawing(const char* name, int view)
    {
        auto* made = new CDimensionDrawing;
        made->setName(name);
        made->setViewNumber(view);
        // The type is taken from the form's view, so it agrees with the view number set above.
        made->setViewType(form->layout()->getOgreView(view)->viewType());
        return drawings().insertDimensionDrawing(made, -1);
    }

    // The cells' tool bars; fixtures of the real tool bar put theirs here before SetUp.
    DimensioningToolbarServices::Creator toolbarCreator = [](QWidget* parent) -> IDimensioningToolbar* {
        return new FakeToolbar(parent);
    };
    // Declared before the scope that is given its address, so it is destroyed after that scope.
    FakeTools fakeTools;
    std::unique_ptr<render::ViewServicesScope> tools;
    std::unique_ptr<DimensioningToolbarScope> toolbars;
    std::unique_ptr<RegistryRenderSides> renderSides;
    ScriptedDimensionDialogs dialogs;
    DrawingPrompt* questions = nullptr;
};
