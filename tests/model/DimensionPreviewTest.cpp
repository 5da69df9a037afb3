// The preview picture of a dimension drawing: when it is drawn again, at which size, and
// what stays when it cannot be drawn.

#include "Model/CDimensionDrawing.h"
#include "Model/IDimensionPreviewRenderer.h"

#include <QColor>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Draws a plain picture of the size asked and keeps the sizes; refuses when told to.
class CountingRenderer : public IDimensionPreviewRenderer
{
public:
    bool renderPreview(CDimensionDrawing&, int width, int height, QPixmap& picture) override
    {
        sizes.emplace_back(width, height);
        if (refuse)
            return false;
        picture = QPixmap(width, height);
        picture.fill(Qt::blue);
        return true;
    }

    std::vector<QSize> sizes;
    bool refuse = false;
};

class DimensionPreview : public ::testing::Test
{
protected:
    void SetUp() override { CDimensionDrawing::setPreviewRenderer(&renderer); }
    void TearDown() override { CDimensionDrawing::setPreviewRenderer(nullptr); }

    CountingRenderer renderer;
    CDimensionDrawing drawing;
};

TEST_F(DimensionPreview, AnUpdateWithoutAPreviewDrawsOneHundredSquareThenKeepsItsSize)
{
    drawing.updatePreviewImage();
    drawing.getPreviewImage(240, 160);
    drawing.updatePreviewImage();
    EXPECT_EQ(renderer.sizes, (std::vector<QSize>{{100, 100}, {240, 160}, {240, 160}}));
    EXPECT_EQ(drawing.getPreviewImage().size(), QSize(240, 160));
}

TEST_F(DimensionPreview, APreviewOfTheSizeAskedIsAnsweredWithoutDrawing)
{
    const QPixmap first = drawing.getPreviewImage(120, 80);
    const QPixmap second = drawing.getPreviewImage(120, 80);
    EXPECT_EQ(renderer.sizes.size(), 1u);
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
}

TEST_F(DimensionPreview, APreviewThatCannotBeDrawnStaysAsItWas)
{
    QPixmap old(50, 50);
    old.fill(Qt::red);
    drawing.setPreviewImage(old);
    renderer.refuse = true;
    drawing.updatePreviewImage();
    EXPECT_EQ(renderer.sizes, std::vector<QSize>{QSize(50, 50)});
    EXPECT_EQ(drawing.getPreviewImage().cacheKey(), old.cacheKey());

    CDimensionDrawing::setPreviewRenderer(nullptr);
    EXPECT_EQ(drawing.getPreviewImage(10, 10).cacheKey(), old.cacheKey());
}

} // namespace
