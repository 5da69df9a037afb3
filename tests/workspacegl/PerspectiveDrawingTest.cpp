// A shop drawing made in the perspective view, in the workspace window with the program's view
// tools: its preview, the view that opens it and its printed picture all show the cabinet.

#include "DrawingWorkspaceFixture.h"
#include "PdfTools.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "Model/DimensionDrawingLookups.h"

#include "Object.h"
#include "Views/ViewCamera.h"

#include <OgreCamera.h>

#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

class PerspectiveDrawing : public DrawingWorkspaceFixture
{
protected:
    void SetUp() override
    {
        DrawingWorkspaceFixture::SetUp();
        auto project = std::make_unique<CProject>();
        project->setName("Corner");
        project->setProjectDimension({3000, 3000, 3000});
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        cabinet->setDimensions({720, 450, 560});
        auto* side = new CBoard;
        side->setName("Side");
        side->setAABB({0, 0, 0}, {720, 450, 18}, eDepth, 0, nullptr, nullptr);
        cabinet->insertBoard(side, -1);
        auto* drawing = new CDimensionDrawing;
        drawing->setName("Round");
        drawing->setViewType(render::View::VT_PERSPECTIVE);
        drawing->setViewNumber(1);
        cabinet->insertDimensionDrawing(drawing, -1);
        project->insertAssembly(cabinet, -1);
        openStored(*project);
    }

    // The cabinet's drawing; the project opens in the cabinet.
    CDimensionDrawing* drawing(int* id = nullptr) const
    {
        CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model());
        int found = -1;
        auto* drawing =
            drawings ? dynamic_cast<CDimensionDrawing*>(drawings->getDimensionDrawingByNumber(0, found)) : nullptr;
        if (id)
            *id = found;
        return drawing;
    }

    QTemporaryDir folder;
};

// The pixels of a picture that differ from its top left corner, where only background shows.
int drawnPixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != image.pixel(0, 0) ? 1 : 0;
    return drawn;
}

TEST_F(PerspectiveDrawing, ItsPreviewTheViewShowingItAndItsPrintShowTheCabinet)
{
    ASSERT_NE(drawing(), nullptr);
    drawing()->updatePreviewImage();
    const QImage preview = drawing()->getPreviewImage().toImage();
    ASSERT_FALSE(preview.isNull());
    EXPECT_GT(drawnPixels(preview), preview.width() * preview.height() / 50) << "the preview";

    // Opened as the main window's drawing list opens it.
    ASSERT_EQ(view()->viewNumber(), 1);
    int id = -1;
    drawing(&id);
    central->mainViewForm()->onOpenDimMode(1, id, false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(view()->isDimensioningMode());
    ASSERT_EQ(view()->viewType(), render::View::VT_PERSPECTIVE);
    const render::Object* target = view()->getViewTarget();
    ASSERT_NE(target, nullptr);
    const Ogre::AxisAlignedBox box = target->getWorldBoundingBox();
    const Ogre::Camera* camera = view()->getCamera();
    const Ogre::Matrix4 viewProjection = camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix();
    for (const Ogre::Vector3& corner : box.getAllCorners()) {
        const Ogre::Vector4 h = viewProjection * Ogre::Vector4(corner.x, corner.y, corner.z, 1.0f);
        ASSERT_GT(h.w, 0.0f) << "the view: in front of the camera";
        EXPECT_LE(std::fabs(h.x / h.w), 1.0f) << "the view";
        EXPECT_LE(std::fabs(h.y / h.w), 1.0f) << "the view";
    }

    const QString pdf = folder.filePath(QStringLiteral("perspective.pdf"));
    ASSERT_NO_FATAL_FAILURE(printToPdf(pdf));
    const QString prefix = folder.filePath(QStringLiteral("picture"));
    PdfTools::run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix});
    const QImage printed(prefix + QStringLiteral("-000.png"));
    ASSERT_FALSE(printed.isNull());
    // Printed in wireframe, the boards are their edges, which run across most of the picture.
    EXPECT_GT(drawnPixels(printed), 3 * (printed.width() + printed.height())) << "the printed picture";
}

} // namespace
