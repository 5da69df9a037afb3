// A bookcase's shop drawing of its front, opened from Tools > Shop Drawing > List Available:
// the view and the PDF printed from it draw every board's edge where the saved project has it,
// and so they do again once the project is opened anew or the wizard has added a cabinet.

#include "Bookcase.h"
#include "DrawingWorkspaceFixture.h"
#include "PdfTools.h"
#include "ViewPicture.h"

#include "CabinetWizard/ui/CWAFrameWidget.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewArea.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAEditorScreen.h"
#include "CabinetWizard/ui/WizardScreens/CabinetSelectionScreen/CWASelectionScreen.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "Model/CDimensionDrawing.h"

#include "View.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

namespace {

class BookcaseDrawing : public DrawingWorkspaceFixture
{
protected:
    void SetUp() override
    {
        DrawingWorkspaceFixture::SetUp();
        std::unique_ptr<CProject> den = bookcase::build();
        int id = -1;
        auto* drawing = new CDimensionDrawing;
        drawing->setName("Bookcase front");
        drawing->setViewType(render::View::VT_FRONT);
        drawing->setViewNumber(1);
        den->getAssemblyByNumber(0, id)->insertDimensionDrawing(drawing, -1);
        projectId = openStored(*den);
    }

    const CAssembly& stored() const
    {
        int id = -1;
        return *model()->getCurrentProject()->getAssemblyByNumber(0, id);
    }

    void openTheDrawing()
    {
        int id = -1;
        model()->getCurrentProject()->getAssemblyByNumber(0, id);
        ASSERT_NO_FATAL_FAILURE(enterAssembly(id));
        ASSERT_NO_FATAL_FAILURE(openFromTheList());
    }

    QImage grab() const { return viewPicture(*view()); }

    // The view's board edges are a dark grey; its grid is lighter.
    static bool isViewLine(QRgb pixel)
    {
        const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
        return r < 140 && std::max({r, g, b}) - std::min({r, g, b}) < 12;
    }
    // The printed picture's outlines on white paper.
    static bool isPrintedLine(QRgb pixel) { return qGray(pixel) < 100; }

    // The view and the printed picture, each down its middle, against the stored shelves.
    void expectEveryShelfDrawn(const std::string& when)
    {
        const std::vector<double> edges = bookcase::shelfEdges(stored());
        ASSERT_EQ(edges.size(), 10u);
        const QImage shown = grab();
        // Beside the middle, where the view's side names stand.
        const int column = shown.width() * 3 / 5;
        EXPECT_EQ(bookcase::missingEdges(shown, column, edges, isViewLine), std::vector<double>{})
            << "the view " << when;

        const QString pdf = folder.filePath(QString::fromStdString("drawing " + when + ".pdf"));
        ASSERT_NO_FATAL_FAILURE(printToPdf(pdf));
        EXPECT_TRUE(PdfTools::pages(pdf).join(QString()).contains(QStringLiteral("Front")));
        EXPECT_TRUE(PdfTools::pages(pdf).join(QString()).contains(QStringLiteral("Scale in mm 1:")));
        const QString prefix = folder.filePath(QString::fromStdString("picture " + when));
        PdfTools::run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix});
        const QImage printed(prefix + QStringLiteral("-000.png"));
        ASSERT_FALSE(printed.isNull()) << when;
        EXPECT_EQ(bookcase::missingEdges(printed, printed.width() / 2, edges, isPrintedLine), std::vector<double>{})
            << "the printed drawing " << when;
    }

    int projectId = 0;
    QTemporaryDir folder;
};

TEST_F(BookcaseDrawing, TheViewAndItsPrintShowEveryShelfAlsoAfterTheProjectIsOpenedAgain)
{
    ASSERT_NO_FATAL_FAILURE(openTheDrawing());
    ASSERT_NO_FATAL_FAILURE(expectEveryShelfDrawn("first opened"));
    QTest::mouseClick(toolbarButton("pushButtonOK"), Qt::LeftButton);
    QCoreApplication::processEvents();

    named("kSaveProjectAction")->trigger();
    window->loadProjectById(projectId, false);
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(openTheDrawing());
    ASSERT_NO_FATAL_FAILURE(expectEveryShelfDrawn("after a reopen"));
}

// Cabinets added through the wizard, whose preview draws boards of its own meanwhile, leave the
// bookcase's outlines where they were.
TEST_F(BookcaseDrawing, TheViewAndItsPrintShowEveryShelfAfterTheWizardAddedACabinet)
{
    ui().actionCabinetWizard->trigger();
    CabinetBuilder::CWAFrameWidget* wizard = window->cabinetWizardWindow();
    ASSERT_NE(wizard, nullptr);
    const QString archive = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                          + QStringLiteral("/../share/plankvane/addons/pcab/Base cabinet.pcab"));
    for (CabinetBuilder::CWAConfigPreviewWidget* tile : wizard->selectionScreen()->area()->tiles())
        if (tile->configPath() == archive)
            QTest::mouseDClick(tile, Qt::LeftButton);
    CabinetBuilder::CWAEditorScreen* editor = wizard->editorScreen();
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->producer().currentModel() != nullptr; }, 10000));
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    ASSERT_EQ(model()->getCurrentProject()->getAssembliesCount(), 2);
    wizard->close();
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(openTheDrawing());
    ASSERT_NO_FATAL_FAILURE(expectEveryShelfDrawn("after the wizard"));
}

} // namespace
