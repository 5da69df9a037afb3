/*
 * Checks painting helpers and small widgets by reading back pixels, sizes and style sheets. Images
 * are filled with a known colour first, so any other value at a chosen pixel comes from the effect
 * under test. The halo is tested in three steps: its bounds, which widgets receive it, and how it
 * looks around a line edit. The image viewer tests compare its scale with the ratio of view to
 * picture, and the focus tests watch a label change style as a line edit gains and loses focus.
 */
#include "RowName.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/misc/Effects.h"
#include "ui/misc/FocusTrackerEventFilter.h"
#include "ui/misc/ImageViewerWidget.h"
#include "ui/misc/ShadowBorderGraphicsEffect.h"
#include "ui/widgets/SearchBox.h"

#include <QDateTimeEdit>
#include <QGraphicsBlurEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct BoundsRow
{
    const char* name;
    QRectF given;
    double border;
    QRectF expected;
};

class HaloBounds : public ::testing::TestWithParam<BoundsRow>
{
};

TEST_P(HaloBounds, GrowByTheBorderOnEachSide)
{
    ShadowBorderGraphicsEffect halo(GetParam().border, Qt::gray);
    EXPECT_EQ(halo.boundingRectFor(GetParam().given), GetParam().expected);
}

// The origin moves out by the border and the size grows by twice as much: with border 4, x goes
// from 10 to 6 and the width from 100 to 108. An empty rectangle grows too, to 5 by 5 for 2.5.
INSTANTIATE_TEST_SUITE_P(Rects, HaloBounds,
                         ::testing::Values(BoundsRow{"Field", {10, 20, 100, 50}, 4, {6, 16, 108, 58}},
                                           BoundsRow{"NoBorder", {10, 20, 100, 50}, 0, {10, 20, 100, 50}},
                                           BoundsRow{"Empty", {0, 0, 0, 0}, 2.5, {-2.5, -2.5, 5, 5}}),
                         rowName);

struct ExtentRow
{
    const char* name;
    QSize image;
    int ex;
    int ey;
    QSize expected;
};

class EffectOnImage : public ::testing::TestWithParam<ExtentRow>
{
};

TEST_P(EffectOnImage, GrowsTheImageByTheExtents)
{
    QImage image(GetParam().image, QImage::Format_ARGB32);
    image.fill(Qt::black);
    const QImage result = utilities::Effects::applyEffectToImage(image, new QGraphicsBlurEffect, GetParam().ex,
                                                                 GetParam().ey);
    EXPECT_EQ(result.size(), GetParam().expected);
    EXPECT_EQ(result.format(), QImage::Format_ARGB32);
}

// Each extent is added on both sides: 10 + 2 * 2 = 14 wide and 10 + 2 * 3 = 16 high.
INSTANTIATE_TEST_SUITE_P(Extents, EffectOnImage,
                         ::testing::Values(ExtentRow{"TwoByThree", {10, 10}, 2, 3, {14, 16}},
                                           ExtentRow{"None", {10, 10}, 0, 0, {10, 10}},
                                           ExtentRow{"Wide", {30, 5}, 4, 0, {38, 5}}),
                         rowName);

TEST(EffectOnImage, WithoutEffectOrImageReturnsTheImageUnchanged)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    // With no effect to apply, the extents are ignored too, so the size stays 8 by 8.
    EXPECT_EQ(utilities::Effects::applyEffectToImage(image, nullptr, 2, 2), image);
    // QPointer turns null when its object is deleted, which reveals whether the call disposed of
    // the effect. For a null image it must not, so the test deletes it.
    QPointer<QGraphicsBlurEffect> blur(new QGraphicsBlurEffect);
    EXPECT_TRUE(utilities::Effects::applyEffectToImage(QImage(), blur, 2, 2).isNull());
    ASSERT_FALSE(blur.isNull()) << "the effect stays the caller's";
    delete blur;
}

TEST(EffectOnImage, BlursTheImageAcrossItsEdges)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the image is used. The square covers pixels 5 to 14 in both directions.
    QPainter(&image).fillRect(5, 5, 10, 10, Qt::black);
    auto* blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(4);
    const QImage result = utilities::Effects::applyEffectToImage(image, blur, 0, 0);
    // x = 3 was transparent, two pixels outside the square, and must have gained some colour; x =
    // 6 was opaque, just inside the edge, and must have lost some.
    EXPECT_GT(qAlpha(result.pixel(3, 10)), 0);
    EXPECT_LT(qAlpha(result.pixel(6, 10)), 255);
}

TEST(DropShadow, OfANullWidgetPaintsNothing)
{
    // There is nothing to compare: the test passes when the call returns without touching the null
    // widget.
    utilities::Effects::dropShadow(nullptr, 4, Qt::black, Qt::white, 3, Qt::transparent);
}

TEST(DropShadow, BlursTheStrokeOfThePathIntoTheRectangle)
{
    QImage target(40, 40, QImage::Format_ARGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    QPainterPath path;
    path.addRect(10, 10, 20, 20);
    // The stroke is 2 wide and centred on the path, so on the left it covers x from 9 to 11. The
    // samples are on it (10), just outside it (7) and ten pixels from every side (20).
    utilities::Effects::dropShadow(QRect(0, 0, 40, 40), path, &painter, QPen(Qt::black, 2), 3.0, Qt::white);
    // The painter is ended before the pixels are read, so that all drawing has reached the image.
    painter.end();
    EXPECT_LT(qGray(target.pixel(10, 20)), 200) << "on the outline";
    EXPECT_LT(qGray(target.pixel(7, 20)), 255) << "blurred beyond it";
    EXPECT_GT(qGray(target.pixel(20, 20)), 240) << "the inside stays nearly clear";
}

// make() builds a widget under the given parent and returns the one to inspect, which may be an
// editor deep inside the widget it built.
struct TargetRow
{
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    bool halo;
};

class HaloTargets : public ::testing::TestWithParam<TargetRow>
{
};

TEST_P(HaloTargets, AreChosenByKind)
{
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    // The parent comparison below tells the two cases apart: a direct child goes into the layout,
    // while an inner editor must not be pulled out of its box.
    QWidget* widget = GetParam().make(&root);
    // An inner editor stays inside its own box.
    if (widget->parentWidget() == &root)
        layout->addWidget(widget);
    // The call gets only the root, so it has to find the widget among the descendants by itself.
    ShadowBorderGraphicsEffect::assignEffect(&root);
    auto* halo = qobject_cast<ShadowBorderGraphicsEffect*>(widget->graphicsEffect());
    EXPECT_EQ(halo != nullptr, GetParam().halo);
    if (halo) {
        // These are the border width and grey that assignEffect() chooses, as no values are passed
        // to it.
        EXPECT_EQ(halo->getBorderWidth(), 4.0);
        EXPECT_EQ(halo->getShadowColor(), QColor(187, 187, 187));
    }
}

// Returns the widget it was given, so that a row can create, name and return it in one expression.
QWidget* named(QWidget* widget, const char* accessibleName)
{
    widget->setAccessibleName(QLatin1String(accessibleName));
    return widget;
}

// An editor inside a spin box or a date edit gets no halo of its own, but the one inside a search
// box does. A push button gets one only through its accessible name.
INSTANTIATE_TEST_SUITE_P(
        Kinds, HaloTargets,
        ::testing::Values(
                TargetRow{"PlainLineEdit", [](QWidget* p) { return new QLineEdit(p); }, true},
                TargetRow{"SearchBox", [](QWidget* p) { return new SearchBox(p); }, true},
                TargetRow{"LineEditOfASearchBox",
                          [](QWidget* p) { return (new SearchBox(p))->findChild<QLineEdit*>(); }, true},
                TargetRow{"LengthSpinBox", [](QWidget* p) { return new FractionSpinBox(p); }, true},
                TargetRow{"EditorInsideALengthSpinBox",
                          [](QWidget* p) { return (new FractionSpinBox(p))->findChild<QLineEdit*>(); }, false},
                TargetRow{"DateTimeEdit", [](QWidget* p) { return new QDateTimeEdit(p); }, true},
                TargetRow{"EditorInsideADateTimeEdit",
                          [](QWidget* p) { return (new QDateTimeEdit(p))->findChild<QLineEdit*>(); }, false},
                TargetRow{"IconButton", [](QWidget* p) { return named(new QPushButton(p), "iconButton"); }, true},
                TargetRow{"IconToggleButton",
                          [](QWidget* p) { return named(new QPushButton(p), "iconToggleButton"); }, true},
                TargetRow{"PlainPushButton", [](QWidget* p) { return new QPushButton(p); }, false},
                TargetRow{"Label", [](QWidget* p) { return new QLabel(p); }, false}),
        rowName);

TEST(HaloTargets, ANullRootIsIgnored)
{
    ShadowBorderGraphicsEffect::assignEffect(nullptr);
}

TEST(Halo, GlowsGreyAroundTheWidget)
{
    QWidget window;
    window.setAutoFillBackground(true);
    // On a filled white background, any pixel darker than 255 must come from the field or its
    // halo.
    window.setPalette(QPalette(Qt::white));
    window.resize(120, 60);
    auto* field = new QLineEdit(&window);
    field->setGeometry(20, 20, 80, 20);
    field->setGraphicsEffect(new ShadowBorderGraphicsEffect(4.0, QColor(187, 187, 187)));
    const QImage picture = window.grab().toImage();
    // The field starts at x = 20 and the halo reaches 4 further, to 16, so 18 lies inside the halo
    // and 5 well outside.
    EXPECT_LT(qGray(picture.pixel(18, 30)), 255) << "the halo beside the field";
    EXPECT_EQ(qGray(picture.pixel(5, 30)), 255) << "nothing far from it";
}

TEST(Halo, FollowsTheWidgetsShapeAcrossRepaints)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    window.resize(160, 60);
    auto* field = new QLineEdit(&window);
    field->setGeometry(20, 20, 80, 20);
    field->setGraphicsEffect(new ShadowBorderGraphicsEffect(4.0, QColor(187, 187, 187)));
    const QImage first = window.grab().toImage();
    EXPECT_EQ(window.grab().toImage(), first) << "a repaint gives the same pixels";
    // The field ends at x = 99 and its halo around 103, so 110 is still plain white.
    EXPECT_EQ(qGray(first.pixel(110, 30)), 255);

    field->resize(100, 20);
    const QImage wider = window.grab().toImage();
    // Now the field ends at x = 119 and the halo around 123, so 121 must be tinted. A halo kept
    // from the old size would miss this pixel.
    EXPECT_LT(qGray(wider.pixel(121, 30)), 255) << "the halo moved out with the right edge";
}

// scale is the expected fit and buttonShown tells whether the scaled picture still overflows the
// view.
struct FitRow
{
    const char* name;
    QSize pixmap;
    QSize view;
    double scale;
    bool buttonShown;
};

class ImageViewerFit : public ::testing::TestWithParam<FitRow>
{
};

TEST_P(ImageViewerFit, FitsTheLongerSide)
{
    ImageViewerWidget viewer;
    viewer.resize(GetParam().view);
    // The viewer is shown first, because the button cannot count as visible inside a hidden
    // parent.
    viewer.show();
    QPixmap pixmap(GetParam().pixmap);
    pixmap.fill(Qt::darkGreen);
    viewer.setPixmap(pixmap);
    EXPECT_DOUBLE_EQ(viewer.scaleToFitValue(), GetParam().scale);
    EXPECT_DOUBLE_EQ(viewer.transform().m11(), GetParam().scale);
    EXPECT_EQ(viewer.scaleButton()->isVisible(), GetParam().buttonShown);
}

// The picture's longer side is fitted to the same side of the view, and the other side is not
// considered. 400 by 200 in 300 by 100 gives 300 / 400 = 0.75, so the height becomes 150, more
// than 100, and the button appears. 200 by 400 gives 100 / 400 = 0.25 and fits.
INSTANTIATE_TEST_SUITE_P(Pictures, ImageViewerFit,
                         ::testing::Values(FitRow{"WideInSquare", {400, 200}, {300, 300}, 0.75, false},
                                           FitRow{"TallInLow", {200, 400}, {300, 100}, 0.25, false},
                                           FitRow{"WideInLowOverflows", {400, 200}, {300, 100}, 0.75, true}),
                         rowName);

TEST(ImageViewer, TheScaleButtonSwitchesBetweenOneToOneAndFitting)
{
    ImageViewerWidget viewer;
    viewer.resize(300, 100);
    viewer.show();
    QPixmap pixmap(400, 200);
    pixmap.fill(Qt::darkGreen);
    viewer.setPixmap(pixmap);
    ASSERT_TRUE(viewer.scaleButton()->isVisible());

    QTest::mouseClick(viewer.scaleButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(viewer.transform().m11(), 1.0);
    // The new width would change the fit, so a scale still at 1.0 shows that resizing leaves
    // one-to-one mode alone.
    viewer.resize(600, 100);
    EXPECT_DOUBLE_EQ(viewer.transform().m11(), 1.0) << "no fitting on resize";

    QTest::mouseClick(viewer.scaleButton(), Qt::LeftButton);
    // Fitting again uses the current view: 600 / 400 = 1.5, so a picture may also be enlarged.
    EXPECT_DOUBLE_EQ(viewer.transform().m11(), 1.5);
    EXPECT_TRUE(viewer.isFitting());
}

TEST(ImageViewer, BeforeAnyPictureTheFitIsOne)
{
    ImageViewerWidget viewer;
    // With no picture there is no side to divide by, so the scale stays neutral.
    EXPECT_DOUBLE_EQ(viewer.scaleToFitValue(), 1.0);
}

// The tracker is the last member and so is destroyed first, while the widgets it watches still
// exist.
class FocusTracking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(QStringLiteral("Depth"));
        field = new QLineEdit;
        other = new QLineEdit;
        layout->addWidget(label);
        layout->addWidget(field);
        layout->addWidget(other);
        tracker.setFocusInStylesheet(QStringLiteral("color: #174aaa;"));
        tracker.setFocusOutStylesheet(QStringLiteral("color: #6f6f6f;"));
        window.show();
        // Widgets get the keyboard focus only in an active window, so the tests cannot start
        // earlier.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void focus(QWidget* widget)
    {
        widget->setFocus();
        // Lets pending events run, so that the label can be checked straight afterwards.
        QCoreApplication::processEvents();
    }

    QWidget window;
    QLabel* label = nullptr;
    QLineEdit* field = nullptr;
    QLineEdit* other = nullptr;
    FocusTrackerEventFilter tracker;
};

TEST_F(FocusTracking, RestylesTheLabelOnEveryFocusChange)
{
    // The first argument is the widget whose focus is watched, the second the one that is
    // restyled.
    tracker.addEntry(field, label);
    focus(other);
    EXPECT_EQ(label->styleSheet(), "color: #6f6f6f;");
    focus(field);
    EXPECT_EQ(label->styleSheet(), "color: #174aaa;");
    focus(other);
    EXPECT_EQ(label->styleSheet(), "color: #6f6f6f;");
}

TEST_F(FocusTracking, StopsAfterRemovingEitherWidget)
{
    // An entry can be removed through either of its two widgets. The casts give the list a single
    // element type.
    for (QWidget* removed : {static_cast<QWidget*>(field), static_cast<QWidget*>(label)}) {
        // Starts each round with an empty style, so that text left from an earlier step cannot
        // blur the result.
        label->setStyleSheet(QString());
        tracker.addEntry(field, label);
        tracker.removeEntry(removed);
        focus(other);
        // The focus goes in and out of the field, so both style sheets would have had their chance
        // to appear.
        focus(field);
        focus(other);
        EXPECT_EQ(label->styleSheet(), "");
    }
}
}
