// One keystroke in a value of a multi-edge page with four edges of a board whose outline has
// 200 curved points, up to the preview redrawn; and the same keystroke without a preview, the
// page's own share. The ratio of the two is the cost of the preview. The pages: Value Z of the
// joinery panel's tenon, Value 4 of the edge-profile panel's Roman (goal: under 50 ms).

#include "LargeProject.h"

#include "Engine/EngineSession.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/CEdge.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/eHierarchyLevelType.h"
#include "Scene/GraphicsHolder.h"
#include "Scene/PreviewLayout.h"
#include "Views/ViewServices.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/TabBar.h"
#include "commands/CController.h"
#include "ui/joinery-and-contouring/AbstractMultiEdgeContouringSetupPage.h"
#include "ui/joinery-and-contouring/AbstractMultiEdgeJoinerySetupPage.h"
#include "ui/joinery-and-contouring/MultiEdgeContouringForm.h"
#include "ui/joinery-and-contouring/MultiEdgeJoineryForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Points on the outline, and so also edges; the slot indices used in keystrokes() must stay below
// it.
constexpr int kPoints = 200;
constexpr double kPi = 3.14159265358979323846;

// An ellipse of 200 spline points, each edge bulging with tangents along the curve.
CBoard* curvedBoard()
{
    // The ellipse is centred at (400, 300) with half axes 380 and 280, so it spans 20 to 780 by 20
    // to 580 and stays inside the 800 x 600 board.
    auto* board = new CBoard;
    board->setName("Curved");
    board->setBoardThicknessDirection(eWidth);
    board->setDimensions({800, 19, 600});
    // In place of the default square.
    board->clearEdges();
    // Removing index 0 each time empties the outline whatever its length; the loop ends when the
    // lookup returns null.
    while (CControlPoint* corner = board->getContourPointByIndex(0))
        board->deleteControlPoint(corner);
    std::vector<CControlPoint*> points;
    for (int k = 0; k < kPoints; ++k) {
        const double a = 2.0 * kPi * k / kPoints;
        auto* point = new CControlPoint(400 + 380 * std::cos(a), 300 + 280 * std::sin(a));
        // A third of the arc between neighbouring points on a circle of radius 380: 2 pi * 380 /
        // 200 / 3, about 3.98.
        const double step = 2.0 * kPi * 380 / kPoints / 3;
        point->setIsSpline(true);
        // Tangent 1 points back to the previous point and tangent 2 on to the next. At k = 0 the
        // point is (780, 300), with its tangents at about (780, 296.02) and (780, 303.98).
        point->setTangent1X(point->getLocationX() + step * std::sin(a));
        point->setTangent1Y(point->getLocationY() - step * std::cos(a));
        point->setTangent2X(point->getLocationX() - step * std::sin(a));
        point->setTangent2Y(point->getLocationY() + step * std::cos(a));
        board->insertControlPoint(point);
        points.push_back(point);
    }
    for (int k = 0; k < kPoints; ++k) {
        auto* edge = new CEdge;
        edge->setStartPoint(points[k]);
        // The modulo closes the outline: edge 199 runs from point 199 back to point 0.
        edge->setEndPoint(points[(k + 1) % kPoints]);
        board->insertEdge(edge);
    }
    return board;
}

// The page's tab and the value typed into; the value reads one of the two after the keystrokes.
struct KeystrokeCase
{
    const char* tabCaption;
    int tab;
    const char* field;
    const char* missed;
    // The two readings accepted at the end, since the run may stop with the digit typed or with it
    // taken back.
    double typed[2];
};

const KeystrokeCase kTenonValueZ{"Tenon", MultiEdgeJoineryForm::TenonTab, "valueZSpinBox",
                                 "the keystrokes did not reach Value Z", {19.0 / 3, 63.333333}};
const KeystrokeCase kRomanValue4{"Roman", MultiEdgeContouringForm::RomanTab, "value4SpinBox",
                                 "the keystrokes did not reach Value 4", {0.0, 1.0}};

// Builds the whole scene anew on each call and times only the key events. Form has to offer
// Parameters, init() and page(). The inner block makes form, preview and view services end before
// the engine is stopped.
template <class Form>
void keystrokes(benchmark::State& state, const KeystrokeCase& keystroke, bool withPreview)
{
    QTemporaryDir folder;
    render::EngineSession session;
    if (!session.start(folder.path() + "/ogre.log")) {
        state.SkipWithError("the engine did not start");
        return;
    }
    {
        render::ViewServicesScope services{nullptr, nullptr};
        CController* controller = CController::getController();
        controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
        controller->newModel();
        auto* model = static_cast<CModel*>(controller->accessModel());
        auto* project = new CProject;
        auto* assembly = new CAssembly;
        assembly->setDimensions({1000, 1000, 1000});
        CBoard* board = curvedBoard();
        assembly->insertBoard(board, -1);
        project->insertAssembly(assembly, -1);
        // The board is already in its assembly and project when the model gets them, and it is
        // made current before the form is built.
        model->setCurrentProject(project);
        model->setCurrentItem(board);
        model->setCurrentLevel(eBoardInAssemblyLevel);
        // Stays null in the run without a preview, and the form is then given a null
        // previewLayout; that is the difference between the two runs of a pair.
        std::unique_ptr<PreviewLayout> layout;
        if (withPreview) {
            layout = std::make_unique<PreviewLayout>(nullptr);
            layout->resize(600, 400);
            layout->show();
            // Qt need not paint a window that is not yet exposed, so keystrokes timed earlier
            // could miss the drawing they are meant to measure.
            if (!QTest::qWaitForWindowExposed(layout.get())) {
                state.SkipWithError("the preview was not shown");
                return;
            }
        }
        Form form;
        typename Form::Parameters parameters;
        parameters.thickness = 19;
        parameters.previewLayout = layout.get();
        // A quarter of the outline apart: these edges start at 0, 90, 180 and 270 degrees of the
        // ellipse.
        for (int index : {0, 50, 100, 150}) {
            MultiEdgeSlotData slot;
            slot.edgeIndex = index;
            slot.edgeLength = board->getEdgeByIndex(index)->getLength();
            slot.availableDepth = 600;
            slot.edgeName = QStringLiteral("Edge %1").arg(index);
            parameters.edgeSlots.push_back(slot);
        }
        form.init(parameters);
        form.show();
        const QWidget& panel = form;
        // The tab is chosen by a real click on the button whose text equals the caption, so the
        // page is reached through the form's own handlers.
        for (QPushButton* tab : panel.findChild<TabBar*>()->findChildren<QPushButton*>())
            if (tab->text() == QLatin1String(keystroke.tabCaption))
                QTest::mouseClick(tab, Qt::LeftButton);
        const QWidget* page = form.page(keystroke.tab);
        auto* value = page->findChild<FractionSpinBox*>(keystroke.field);
        value->setFocus();
        // Puts the cursor at the end with nothing selected: the digit is then appended instead of
        // replacing the text, and Backspace takes away just that digit.
        value->findChild<QLineEdit*>()->end(false);
        // Handles the events left by showing the form and clicking the tab, so that they are not
        // charged to the first keystroke.
        QApplication::processEvents();
        if (withPreview && !layout->getPreviewObject()) {
            state.SkipWithError("the board is not previewed");
            return;
        }
        // A digit typed, then taken back: every keystroke changes the value and keeps the rules.
        bool type = true;
        // keyClick delivers press and release directly to the widget, so an iteration holds the
        // work its handlers do before they return. The iterations alternate: 1, Backspace, 1,
        // Backspace.
        for (auto _ : state) {
            QTest::keyClick(value, type ? Qt::Key_1 : Qt::Key_Backspace);
            type = !type;
        }
        // An odd number of iterations leaves the digit in the field, an even number does not, so
        // both readings pass. The tolerance of 1e-3 absorbs the rounding in 63.333333.
        if (std::abs(value->value() - keystroke.typed[0]) > 1e-3 && std::abs(value->value() - keystroke.typed[1]) > 1e-3)
            state.SkipWithError(keystroke.missed);
        state.counters["points"] = kPoints;
        // The length of the index list above; change both together.
        state.counters["slots"] = 4;
        // Taken down while the engine still runs: first the preview window, then the model with
        // the board, then the held graphics. The form still has the address of the layout, so no
        // input may be sent to it from here on.
        layout.reset();
        controller->newModel();
        GraphicsHolder::m_instance.clear();
    }
    session.stop();
}

void TenonValueZKeystrokeWithPreview(benchmark::State& state)
{
    keystrokes<MultiEdgeJoineryForm>(state, kTenonValueZ, true);
}
// With no fixed iteration count the library may call the function several times while it looks for
// one, so keystrokes() has to be able to start and stop the engine repeatedly in one process.
BENCHMARK(TenonValueZKeystrokeWithPreview)->Unit(benchmark::kMillisecond);

void TenonValueZKeystrokeWithoutPreview(benchmark::State& state)
{
    keystrokes<MultiEdgeJoineryForm>(state, kTenonValueZ, false);
}
BENCHMARK(TenonValueZKeystrokeWithoutPreview)->Unit(benchmark::kMillisecond);

// Same board, slots and keys as the tenon pair; only the form, tab and field differ.
void RomanValue4KeystrokeWithPreview(benchmark::State& state)
{
    keystrokes<MultiEdgeContouringForm>(state, kRomanValue4, true);
}
BENCHMARK(RomanValue4KeystrokeWithPreview)->Unit(benchmark::kMillisecond);

void RomanValue4KeystrokeWithoutPreview(benchmark::State& state)
{
    keystrokes<MultiEdgeContouringForm>(state, kRomanValue4, false);
}
BENCHMARK(RomanValue4KeystrokeWithoutPreview)->Unit(benchmark::kMillisecond);

} // namespace
