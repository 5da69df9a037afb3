// The test gate of background cutting runs: a file named by PLANKVANE_CUTTING_GATE holds how
// many groups a run may solve, so that a program test can see a run's progress and cancel it
// before it ends.

#include "LayoutProjectFixture.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

class CuttingGate : public LayoutProject
{
protected:
    void SetUp() override
    {
        LayoutProject::SetUp();
        gate = folder.filePath(QStringLiteral("gate"));
        qputenv("PLANKVANE_CUTTING_GATE", gate.toLocal8Bit());
        allow(0);
    }
    void TearDown() override
    {
        qunsetenv("PLANKVANE_CUTTING_GATE");
        LayoutProject::TearDown();
    }

    void allow(int groups)
    {
        QFile file(gate);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::number(groups));
    }

    // Two material groups of two boards each: the first group's end is half the run.
    void makeTwoGroupWidget()
    {
        addBoard("Top", 900, 400);
        addBoard("Bottom", 900, 400);
        addBoard("Shelf", 900, 400);
        addBoard("Panel", 80, 80, door);
        widget = std::make_unique<CuttingLayoutWidget>(nullptr, [this] {
            auto made = std::make_unique<BlockingEngine>();
            engine = made.get();
            return made;
        });
        widget->addOptimizationGroup(1, {boards[0], boards[1]}, stock, {});
        widget->addOptimizationGroup(2, {boards[2], boards[3]}, stock, {});
        widget->refreshOptimizeTreeView();
        widget->show();
    }

    QProgressBar& bar() const { return *widget->form().progressBar; }

    QTemporaryDir folder;
    QString gate;
};

TEST_F(CuttingGate, ARunWaitsAtEachGroupTheFileDoesNotAllowAndCancelEndsItThere)
{
    makeTwoGroupWidget();
    QSignalSpy cancelled(widget.get(), &CuttingLayoutWidget::optimizationCancelled);
    QSignalSpy complete(widget.get(), &CuttingLayoutWidget::optimizationComplete);
    widget->startOptimizationInBackground();
    ASSERT_TRUE(widget->isOptimizing());
    EXPECT_EQ(bar().value(), 0);
    EXPECT_EQ(engine->solves.load(), 0) << "held before the first group";

    allow(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return bar().value() == 500; }));
    EXPECT_EQ(engine->solves.load(), 1) << "held before the second group";
    EXPECT_TRUE(widget->isOptimizing());

    QTest::mouseClick(widget->form().cancelButton, Qt::LeftButton);
    EXPECT_FALSE(widget->isOptimizing());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(engine->solves.load(), 1) << "the held group never starts";
    EXPECT_EQ(widget->results.count(), 0) << "no layout";
    EXPECT_EQ(complete.count(), 0);
}

TEST_F(CuttingGate, ARunTheFileAllowsWhollyEnds)
{
    makeTwoGroupWidget();
    QSignalSpy complete(widget.get(), &CuttingLayoutWidget::optimizationComplete);
    allow(2);
    widget->startOptimizationInBackground();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !widget->isOptimizing(); }));
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(engine->solves.load(), 2);
}

} // namespace
