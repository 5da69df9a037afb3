#include "WidgetMap.h"

#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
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

QJsonObject inputOf(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(in.readAll()).object().value(QStringLiteral("input")).toObject();
}

} // namespace

// A test driving the program from outside knows an input arrived when the map counts it: once
// an input, where the window takes it (a press a label leaves to its parent is still one), a
// key where it goes (the window, or the action of its shortcut), and the widgets under the last
// press.
TEST(WidgetMap, CountsTheInputItsWindowsTookAndNamesTheWidgetPressed)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("map.json"));
    QWidget window;
    window.setObjectName(QStringLiteral("form"));
    auto* layout = new QVBoxLayout(&window);
    auto* caption = new QLabel(QStringLiteral("Name"));
    caption->setObjectName(QStringLiteral("caption"));
    layout->addWidget(caption);
    auto* name = new QLineEdit;
    name->setObjectName(QStringLiteral("nameEdit"));
    layout->addWidget(name);
    int saved = 0;
    auto* save = new QAction(&window);
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    window.addAction(save);
    QObject::connect(save, &QAction::triggered, [&] { ++saved; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    name->setFocus();

    WidgetMap map(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inputOf(file).contains(QStringLiteral("keys")); }));
    const auto counted = [&](const char* what, int count) {
        return QTest::qWaitFor([&] { return inputOf(file).value(QLatin1String(what)).toInt() == count; });
    };
    EXPECT_EQ(inputOf(file).value(QStringLiteral("buttons")).toInt(), 0);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, caption->geometry().center());
    ASSERT_TRUE(counted("presses", 1));
    ASSERT_TRUE(counted("buttons", 1));
    const QJsonArray under = inputOf(file).value(QStringLiteral("lastPress")).toObject().value(QStringLiteral("under")).toArray();
    EXPECT_EQ(under, (QJsonArray{QStringLiteral("QLabel:caption"), QStringLiteral("QWidget:form")}));

    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    QTest::keyClick(window.windowHandle(), Qt::Key_B);
    ASSERT_TRUE(counted("keys", 2));
    EXPECT_EQ(name->text(), QStringLiteral("ab"));
    // Ctrl at the window and S at the action, as xdotool gives "ctrl+s".
    QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(counted("keys", 4)) << inputOf(file).value(QStringLiteral("keys")).toInt();
    EXPECT_EQ(saved, 1);
    // In a map written after the keys: the press on the label, passed up to the window's own
    // widget, is still one click.
    EXPECT_EQ(inputOf(file).value(QStringLiteral("buttons")).toInt(), 1);
}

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
