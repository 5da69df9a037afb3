// A shop drawing of an assembly printed and saved again and again from its tool bar in the
// workspace window, as sqlite3 reads its stored print area: one area each time, in the
// assembly's own frame, wherever the assembly stands; and the view keeps showing the assembly
// where it did.

#include "DrawingWorkspaceFixture.h"

#include "Dimensioning/DimensioningWidgets.h"
#include "MainView/IDimensioningToolbar.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionLine.h"
#include "Model/CProject.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/shop-drawings/DrawingListDialog.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableModel.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"
#include "ui/drawing-reports/shop-drawings/ShopDrawingsDialog.h"

#include "Views/OgreView.h"
#include "Views/OgreViewHelpers.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <iterator>
#include <string>

namespace {

// Three cabinets of one size in a row, as a kitchen has them: their left sides in mm.
constexpr double kLefts[] = {0, 600, 1050};
constexpr double kWidth = 450;
constexpr double kHeight = 720;
constexpr double kDepth = 560;

// left, top, width and height of a stored print area.
using Area = std::array<double, 4>;

class DrawingPrintArea : public DrawingWorkspaceFixture
{
protected:
    void SetUp() override
    {
        DrawingWorkspaceFixture::SetUp();
        openKitchen();
    }

    // Each cabinet with its side panel and a drawing of its front measuring the side's height.
    void openKitchen()
    {
        auto kitchen = std::make_unique<CProject>();
        kitchen->setName("Kitchen");
        kitchen->setProjectDimension({3000, 3000, 3000});
        for (double left : kLefts) {
            auto* cabinet = new CAssembly;
            cabinet->setName("Cabinet at " + std::to_string(static_cast<int>(left)));
            cabinet->setDimensions({kHeight, kWidth, kDepth});
            cabinet->setCoordinates({0, left, 0});
            auto* side = new CBoard;
            side->setName("Side");
            side->setAABB({0, 0, 0}, {kHeight, kWidth, 18}, eDepth, 0, nullptr, nullptr);
            cabinet->insertBoard(side, -1);
            const int id = kitchen->insertAssembly(cabinet, -1);
            auto* drawing = new CDimensionDrawing;
            drawing->setName(cabinet->getName() + " front");
            drawing->setViewType(render::View::VT_FRONT);
            drawing->setViewNumber(1);
            auto* line = new CDimensionLine;
            line->setStartPoint(ItemIdentifier(id, 0, eBoardInAssembly), 0);
            line->setEndPoint(ItemIdentifier(id, 0, eBoardInAssembly), 1);
            line->setCarryOver(60);
            drawing->insertDimensionLine(line, -1);
            cabinet->insertDimensionDrawing(drawing, -1);
        }
        openStored(*kitchen);
        int id = -1;
        for (int n = 0; n < static_cast<int>(std::size(kLefts)); ++n)
            drawingRows.push_back(kitchen->getAssemblyByNumber(n, id)->getDimensionDrawingByNumber(0, id)->getId());
    }

    void enterCabinet(int number)
    {
        int id = -1;
        model()->getCurrentProject()->getAssemblyByNumber(number, id);
        enterAssembly(id);
    }

    void printToPdf() { printToPdf(folder.filePath(QStringLiteral("drawing.pdf"))); }
    using DrawingWorkspaceFixture::printToPdf;

    // File > Save, then the drawing's row as sqlite3 reads it from the file.
    Area storedArea(int cabinet)
    {
        named("kSaveProjectAction")->trigger();
        QCoreApplication::processEvents();
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {QStringLiteral("-readonly"), application.database().path(),
                      QStringLiteral("SELECT dimension_drawing_rect_left, dimension_drawing_rect_top, "
                                     "dimension_drawing_rect_width, dimension_drawing_rect_height "
                                     "FROM dimension_drawing WHERE dimension_drawing_id = %1;")
                          .arg(drawingRows.at(static_cast<std::size_t>(cabinet)))});
        EXPECT_TRUE(sqlite.waitForFinished(20000));
        const QStringList values = QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().split('|');
        EXPECT_EQ(values.size(), 4) << values.join('|').toStdString();
        Area area{};
        for (int i = 0; i < 4 && i < values.size(); ++i)
            area[static_cast<std::size_t>(i)] = values[i].toDouble();
        return area;
    }

    // Where the view shows the cabinet's own origin, in window pixels.
    Ogre::Vector2 shownOrigin() const
    {
        view()->getViewCamera()->update();
        return render::OgreViewHelpers::projectToScreen(Ogre::Vector3::ZERO, view());
    }

    std::vector<int> drawingRows;
    QTemporaryDir folder;
};

void expectSameArea(const Area& expected, const Area& actual, const std::string& what)
{
    const char* names[] = {"left", "top", "width", "height"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.01) << what << ", " << names[i];
}

TEST_F(DrawingPrintArea, PrintingAndSavingAnUnchangedDrawingStoreOneAreaInItsAssemblysFrameWhereverItStands)
{
    Area first{};
    for (int cabinet = 0; cabinet < static_cast<int>(std::size(kLefts)); ++cabinet) {
        const std::string at = "the cabinet at " + std::to_string(static_cast<int>(kLefts[cabinet]));
        ASSERT_NO_FATAL_FAILURE(enterCabinet(cabinet));
        ASSERT_NO_FATAL_FAILURE(openFromTheList());
        const Ogre::Vector2 shown = shownOrigin();

        ASSERT_NO_FATAL_FAILURE(printToPdf());
        const Area printed = storedArea(cabinet);
        EXPECT_LT(shownOrigin().distance(shown), 0.5f) << at << ": the view shows the cabinet where it did";
        // The front view's first axis runs along the cabinet's width, from its own left side.
        EXPECT_LT(printed[0], 0) << at;
        EXPECT_GT(printed[0] + printed[2], kWidth) << at;
        EXPECT_GT(printed[3], 0) << at;

        ASSERT_NO_FATAL_FAILURE(printToPdf());
        expectSameArea(printed, storedArea(cabinet), at + " printed again");
        QTest::mouseClick(toolbarButton("pushButtonSave"), Qt::LeftButton);
        QCoreApplication::processEvents();
        expectSameArea(printed, storedArea(cabinet), at + " saved from the tool bar");
        EXPECT_LT(shownOrigin().distance(shown), 0.5f) << at;

        // Cabinets of one size show alike: only their own frames count.
        if (cabinet == 0)
            first = printed;
        else
            expectSameArea(first, printed, at + " against the one at the origin");
        QTest::mouseClick(toolbarButton("pushButtonOK"), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_FALSE(view()->isDimensioningMode());
    }
}

} // namespace
