// The wizard as a user first meets it: opened through Tools > Cabinet Wizard at its own size on an
// inch project, the shipped base cabinet chosen. Every parameter's name reads whole on its page,
// the rows a user sets first (the door, the toe space) are in sight without scrolling, and the
// preview draws what the cabinet holds: the nearest part wins each pixel, so the door covers the
// carcass behind it and the sides show their notch for the toe space.

#include "CabinetPreviewFixture.h"

#include "CabinetWizard/ui/Widgets/CWAConfigPreviewArea.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewWidget.h"
#include "CabinetWizard/ui/Widgets/CWASpoilerSectionWidget.h"
#include "CabinetWizard/ui/Widgets/CWAStackedTabsWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAParametersPage.h"
#include "CabinetWizard/ui/WizardScreens/CabinetSelectionScreen/CWASelectionScreen.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "CabinetWizard/XSLUtils/Param.h"
#include "CabinetWizard/XSLUtils/ParamGroup.h"
#include "CabinetWizard/XSLUtils/ParamGroupList.h"
#include "Model/eUnits.h"

#include "Board.h"
#include "Views/OgreView.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>

using namespace CabinetBuilder;
using namespace cabinetwizardgl_test;

namespace {

const QRgb kPaper = qRgb(255, 255, 255);
// Two pictures of the same thing differ by rounding at most.
constexpr int kRounding = 12;
// A board's face against the white background.
constexpr int kAFace = 60;
// The shipped cabinet in inches: its sides' notch, 4 high and 3 deep behind the sides' front
// edge, which stands one board (3/4) behind the cabinet's front.
constexpr double kSideFront = 0.75;
constexpr double kNotchHeight = 4;
constexpr double kNotchDepth = 3;
const QStringList kCarcass{"leftSide", "rightSide", "bottom", "top", "back", "shelf", "toeKick"};

class WizardAtFirstSize : public CabinetPreview
{
protected:
    void SetUp() override
    {
        CabinetPreview::SetUp();
        const int customer = application.addCustomer("Jones");
        window->loadProjectById(application.addProject("Den", customer, {120, 120, 120}, eUnits::eImperial), false);
        QCoreApplication::processEvents();
        ui().actionCabinetWizard->trigger();
        wizard = window->cabinetWizardWindow();
        ASSERT_NE(wizard, nullptr);
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
        const QString path = QDir(applicationModels()).absoluteFilePath("Base cabinet.pcab");
        for (CWAConfigPreviewWidget* tile : wizard->selectionScreen()->area()->tiles())
            if (tile->configPath() == path)
                QTest::mouseDClick(tile, Qt::LeftButton);
        editor = wizard->editorScreen();
        ASSERT_EQ(wizard->stackedWidget()->currentIndex(), 1);
        ASSERT_TRUE(waitFor([this] { return editor->producer().currentModel() && layout().renderAssembly(); }));
        // The parameter sections unfold by themselves.
        ASSERT_TRUE(waitFor([this] {
            for (ParamGroup* group : editor->producer().parameters().groups())
                for (CWASpoilerSectionWidget* section : editor->tabsWidget()->sections())
                    if (section->title() == group->name()
                        && section->contentArea()->height() < editor->page(group)->height())
                        return false;
            return true;
        }));
        settle();
    }

    // Where a point of the cabinet (x across its width, y up, z back from its front) is drawn.
    QPoint at(double x, double y, double z) const { return projected(Ogre::Vector3(float(x), float(y), float(z))); }

    QRgb pixelAt(const QPoint& point) const { return grab().pixel(point); }

    // Shows the cabinet's parts of those names alone, through their rows' parameters.
    void showOnly(const QStringList& shown)
    {
        ParamGroup* carcass = editor->producer().structure().group("Cabinet");
        for (const QString& name : kCarcass)
            carcass->findByName(name)->setValue(shown.contains(name));
        editor->producer().structure().group("door")->findByName("doorPanel")->setValue(shown.contains("doorPanel"));
        settle();
    }

    // The part's whole rectangle inside the parameters' view, as it stands unscrolled.
    bool inSight(QWidget* widget, const QRect& rect) const
    {
        QWidget* view = editor->tabsWidget()->viewport();
        return view->rect().contains(QRect(widget->mapTo(view, rect.topLeft()), rect.size()));
    }
};

TEST_F(WizardAtFirstSize, EveryParameterNameReadsWholeAndTheFirstRowsAreInSight)
{
    int names = 0;
    for (ParamGroup* group : editor->producer().parameters().groups()) {
        CWAParametersPage* page = editor->page(group);
        ASSERT_NE(page, nullptr) << group->name().toStdString();
        for (QLabel* label : page->tableWidget()->findChildren<QLabel*>()) {
            const QString text = label->text();
            if (label->accessibleName() == QLatin1String("keyLabel")) {
                ++names;
                EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(text))
                    << text.toStdString() << " reads whole on one line";
            }
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text.toStdString() << " is cut";
        }
        for (QComboBox* box : page->tableWidget()->findChildren<QComboBox*>()) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(box->itemText(i)))
                    << box->itemText(i).toStdString() << " reads whole in its drop-down";
        }
    }
    EXPECT_EQ(names, 12) << "every parameter of the cabinet";

    EXPECT_EQ(editor->tabsWidget()->verticalScrollBar()->value(), 0);
    ParamGroup* general = editor->producer().parameters().group("General");
    ASSERT_NE(general, nullptr);
    CWAParametersPage* page = editor->page(general);
    for (const char* choice : {"door", "base"}) {
        QComboBox* box = page->comboBox(choice);
        ASSERT_NE(box, nullptr) << choice;
        EXPECT_TRUE(inSight(box, box->rect())) << choice << " is in sight";
    }
    EXPECT_EQ(page->comboBox("door")->currentText(), "On");
    QTableWidgetItem* toe = page->valueItem("toe_height");
    ASSERT_NE(toe, nullptr);
    EXPECT_TRUE(inSight(page->tableWidget()->viewport(), page->tableWidget()->visualItemRect(toe)))
        << "the toe space's height is in sight";
}

TEST_F(WizardAtFirstSize, ThePreviewDrawsTheDoorInFrontOfTheCarcassAndTheNotchOfTheSides)
{
    // Points of the parts' outer faces: the door's middle, the left side's middle, the left
    // side's face just above its notch, and where the notch is cut out of that face.
    const QPoint door = centreOf(*part("doorPanel"));
    const QPoint side = at(0, 20, 12);
    const QPoint aboveNotch = at(0, kNotchHeight + 2, kSideFront + kNotchDepth / 2);
    const QPoint inNotch = at(0, kNotchHeight / 2, kSideFront + kNotchDepth / 2);
    const QRgb whole[] = {pixelAt(door), pixelAt(side), pixelAt(aboveNotch), pixelAt(inNotch)};

    showOnly({"doorPanel"});
    EXPECT_LE(distance(whole[0], pixelAt(door)), kRounding) << "the door covers what stands behind it";
    showOnly({"leftSide"});
    EXPECT_LE(distance(whole[1], pixelAt(side)), kRounding) << "the left side covers the carcass behind it";
    EXPECT_LE(distance(whole[2], pixelAt(aboveNotch)), kRounding) << "the side stands above its notch";
    EXPECT_GT(distance(whole[1], kPaper), kAFace);
    // Where the notch is cut out, the face behind it shows, lit from another side.
    EXPECT_GT(distance(whole[3], whole[2]), kRounding) << "the notch is cut out of the side's face";
}

} // namespace
