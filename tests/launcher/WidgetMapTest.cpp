#include "WidgetMap.h"

#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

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
