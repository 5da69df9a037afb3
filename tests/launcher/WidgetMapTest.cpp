#include "WidgetMap.h"

#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QJsonArray entriesOf(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(in.readAll()).object().value(QStringLiteral("entries")).toArray();
}

QJsonObject entryNamed(const QJsonArray& entries, const QString& owner)
{
    for (const QJsonValue& entry : entries)
        if (entry.toObject().value(QStringLiteral("owner")).toString() == owner)
            return entry.toObject();
    return {};
}

} // namespace

// A widget shown inside a graphics scene is a top-level widget whose window never shows; its
// place on the screen is the scene's, so the map leaves it out.
TEST(WidgetMap, ListsTheWindowsWidgetsAndLeavesOutAWidgetInAScene)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("map.json"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Materials"));
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Add"));
    button->setObjectName(QStringLiteral("addNewButton"));
    layout->addWidget(button);
    auto* view = new QGraphicsView;
    layout->addWidget(view);
    QGraphicsScene scene;
    view->setScene(&scene);
    auto* inScene = new QPushButton(QStringLiteral("Load"));
    inScene->setObjectName(QStringLiteral("inSceneButton"));
    scene.addWidget(inScene);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(inScene->isVisible());

    WidgetMap map(file);
    for (int waited = 0; waited < 2000 && entriesOf(file).isEmpty(); waited += 50)
        QTest::qWait(50);
    const QJsonArray entries = entriesOf(file);
    ASSERT_FALSE(entries.isEmpty());
    const QJsonObject add = entryNamed(entries, QStringLiteral("addNewButton"));
    EXPECT_EQ(add.value(QStringLiteral("window")).toString(), QStringLiteral("Materials"));
    EXPECT_EQ(add.value(QStringLiteral("windowId")).toString(), QString::number(window.winId()));
    EXPECT_TRUE(entryNamed(entries, QStringLiteral("inSceneButton")).isEmpty());
}

// A table in a section that shows only its first rows (as a folding section does while it
// opens): the rows out of sight are not listed, so nothing clicks where they would be.
TEST(WidgetMap, ListsOnlyTheRowsOfATableThatItsParentShows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("map.json"));
    QWidget window;
    window.resize(300, 400);
    auto* section = new QWidget(&window);
    section->setGeometry(0, 0, 300, 60);
    auto* table = new QTableWidget(6, 1, section);
    table->setObjectName(QStringLiteral("parameters"));
    table->setGeometry(0, 0, 300, 300);
    table->setFrameShape(QFrame::NoFrame);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    for (int row = 0; row < 6; ++row) {
        table->setRowHeight(row, 40);
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    WidgetMap map(file);
    for (int waited = 0; waited < 2000 && entriesOf(file).isEmpty(); waited += 50)
        QTest::qWait(50);
    QStringList rows;
    int lowest = 0;
    const int sectionBottom = section->mapToGlobal(QPoint(0, section->height())).y();
    for (const QJsonValue& value : entriesOf(file)) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("kind")).toString() != QLatin1String("row"))
            continue;
        rows << entry.value(QStringLiteral("text")).toString();
        lowest = std::max(lowest, entry.value(QStringLiteral("y")).toInt() + entry.value(QStringLiteral("height")).toInt());
    }
    EXPECT_EQ(rows, QStringList({QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_LE(lowest, sectionBottom) << "a row reaches below what its section shows";
}

// A program test reads how far a long run has come from the map.
TEST(WidgetMap, RecordsAProgressBarsValueAndMaximum)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("map.json"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("progressBar"));
    bar->setRange(0, 1000);
    bar->setValue(250);
    layout->addWidget(bar);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    WidgetMap map(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entriesOf(file).isEmpty(); }));
    QJsonObject shown = entryNamed(entriesOf(file), QStringLiteral("progressBar"));
    EXPECT_EQ(shown.value(QStringLiteral("value")).toInt(), 250);
    EXPECT_EQ(shown.value(QStringLiteral("maximum")).toInt(), 1000);

    bar->setValue(600);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return entryNamed(entriesOf(file), QStringLiteral("progressBar")).value(QStringLiteral("value")).toInt() == 600;
    }));
}
