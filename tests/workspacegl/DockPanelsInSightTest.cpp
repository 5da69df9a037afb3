// Every panel the dock makes, shown in the dock of a workspace window as large as a 1600 x 1000
// screen: the wheel turned over the panel, where the mouse rests, scrolls it down to its end and
// back, each of its buttons in sight on the way, and changes no value of the panel.

#include "EngineWorkspaceFixture.h"

#include "Forms/ItemFormController.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <set>

namespace {

// One notch of the real mouse wheel, down or up, with the mouse over the point of the viewport:
// the display gives it to the widget under the mouse, as a user's wheel.
void turnWheel(QWidget* viewport, QPoint at, bool down)
{
    const QPoint global = viewport->mapToGlobal(at);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(global.x()),
                                                 QString::number(global.y()), QStringLiteral("click"),
                                                 down ? QStringLiteral("5") : QStringLiteral("4")});
}

// What the panel's controls show: a wheel that reached one of them changed it.
std::map<QObject*, QString> valuesOf(QWidget& panel)
{
    std::map<QObject*, QString> values;
    for (QAbstractSlider* slider : panel.findChildren<QAbstractSlider*>())
        if (!qobject_cast<QScrollBar*>(slider))
            values[slider] = QString::number(slider->value());
    for (QAbstractSpinBox* spinBox : panel.findChildren<QAbstractSpinBox*>())
        values[spinBox] = spinBox->text();
    for (QComboBox* combo : panel.findChildren<QComboBox*>())
        values[combo] = combo->currentText();
    return values;
}

class DockPanelsInSight : public EngineWorkspaceFixture
{
protected:
    // Scrolls the panel's dock page with the wheel from the top to the end and back, the mouse
    // resting at the middle of the page; the buttons that were wholly in sight on the way.
    std::set<QAbstractButton*> buttonsSeenWhileScrolling(QWidget& panel, QScrollArea& page)
    {
        QScrollBar* bar = page.verticalScrollBar();
        bar->setValue(0);
        std::set<QAbstractButton*> seen;
        for (bool down : {true, false}) {
            for (int notch = 0; notch < 200; ++notch) {
                lookAt(panel, page, seen);
                if (bar->value() == (down ? bar->maximum() : bar->minimum()))
                    break;
                const int before = bar->value();
                const std::map<QObject*, QString> values = valuesOf(panel);
                turnWheel(page.viewport(), QPoint(page.viewport()->width() / 2, page.viewport()->height() / 2), down);
                // The notch scrolled the page, or went to a control under the mouse instead.
                if (!QTest::qWaitFor([&] { return bar->value() != before || valuesOf(panel) != values; }, 5000)
                    || bar->value() == before)
                    break;
            }
        }
        return seen;
    }

    static void lookAt(QWidget& panel, QScrollArea& page, std::set<QAbstractButton*>& seen)
    {
        const QRect shown = page.viewport()->rect();
        for (QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
            // The dock scrolls up and down; a strip of buttons scrolls across by itself.
            const int top = button->mapTo(page.viewport(), QPoint(0, 0)).y();
            if (top >= shown.top() && top + button->height() <= shown.bottom() + 1)
                seen.insert(button);
        }
    }
};

TEST_F(DockPanelsInSight, TheWheelOverEachPanelBringsEveryButtonIntoSight)
{
    openShop();
    // The workspace as a maximised window of a 1600 x 1000 screen shows it.
    window->resize(1600, 1000);
    model()->setCurrentLevel(eProjectLevel);
    model()->setCurrentItemIdentifier(shop::kWall);
    QCoreApplication::processEvents();
    ItemFormController* forms = window->itemFormController();
    AbstractDockablePanelForm* shown = forms->currentForm();
    int walked = 0;
    // Every form type the dock has a panel for, whatever it is called.
    for (int type = 0; type < 64; ++type) {
        AbstractDockablePanelForm* panel = forms->getForm(static_cast<ItemFormController::FormType>(type));
        if (!panel)
            continue;
        ++walked;
        SCOPED_TRACE(panel->metaObject()->className());
        forms->switchForm(shown, panel, true, true);
        shown = panel;
        // Every layout of the page settled, as before the user's first look at it.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        auto* page = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget()->parentWidget());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        const std::map<QObject*, QString> before = valuesOf(*panel);
        const std::set<QAbstractButton*> seen = buttonsSeenWhileScrolling(*panel, *page);
        for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(panel))
                EXPECT_EQ(seen.count(button), 1u)
                    << "never in sight: " << button->objectName().toStdString() << " \""
                    << button->text().toStdString() << "\" in a page " << page->viewport()->height() << " high";
        EXPECT_EQ(valuesOf(*panel), before) << "the wheel changed a value of the panel";
    }
    forms->switchForm(shown, forms->currentForm(), true, true);
    EXPECT_GT(walked, 0) << "the dock made no panel";
}

} // namespace
