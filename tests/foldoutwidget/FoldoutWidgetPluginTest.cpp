/*
 * Loads the built designer plugin as a shared library and checks it through Qt Designer's
 * interfaces: its metadata, the widget it creates, the form fragment it offers and the container
 * extension it registers. The fixture loads the library before a test and unloads it afterwards,
 * so that no test sees a plugin initialised by another.
 */
#include "FoldoutWidget.h"

#include <QDomDocument>
#include <QPluginLoader>
#include <QWidget>
#include <QtDesigner/QDesignerContainerExtension>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

namespace
{
// The designer's core with an extension manager of the test's own.
struct DesignerCore : QDesignerFormEditorInterface
{
    using QDesignerFormEditorInterface::setExtensionManager;
};

class DesignerPlugin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
        // The cast gives null when the loaded object does not implement the interface, which the
        // next check turns into a clear failure.
        plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
        ASSERT_NE(plugin, nullptr);
    }

    // The plugin's instance lives as long as the library stays loaded in the process: unloading
    // gives the next test a fresh, uninitialised one.
    void TearDown() override { loader.unload(); }

    QPluginLoader loader{QStringLiteral(FOLDOUT_PLUGIN_PATH)};
    QDesignerCustomWidgetInterface* plugin = nullptr;
};

TEST_F(DesignerPlugin, LoadsAndNamesItsWidget)
{
    EXPECT_EQ(loader.metaData().value("IID").toString(), "org.qt-project.Qt.QDesignerCustomWidget");
    EXPECT_EQ(loader.metaData().value("className").toString(), "FoldoutWidgetPlugin");
    EXPECT_EQ(plugin->name(), "FoldoutWidget");
    EXPECT_EQ(plugin->group(), "Custom Widgets");
    EXPECT_EQ(plugin->includeFile(), "FoldoutWidget.h");
    EXPECT_TRUE(plugin->isContainer());

    QWidget parent;
    QWidget* widget = plugin->createWidget(&parent);
    EXPECT_NE(qobject_cast<FoldoutWidget*>(widget), nullptr);
    // The parent owns the new widget and deletes it at the end of the test.
    EXPECT_EQ(widget->parent(), &parent);
}

TEST_F(DesignerPlugin, FormFragmentDeclaresTheContainerAndItsPageMethod)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(plugin->domXml()));
    const QDomElement widget = document.documentElement().firstChildElement("widget");
    EXPECT_EQ(widget.attribute("class"), "FoldoutWidget");
    EXPECT_EQ(widget.attribute("name"), "foldoutWidget");
    EXPECT_EQ(widget.firstChildElement("widget").attribute("name"), "contentWidget");
    // This part tells the designer about a class it does not know: what it extends and which
    // method adds a page.
    const QDomElement custom =
        document.documentElement().firstChildElement("customwidgets").firstChildElement("customwidget");
    EXPECT_EQ(custom.firstChildElement("addpagemethod").text(), "addPage");
    EXPECT_EQ(custom.firstChildElement("extends").text(), "QWidget");
}

TEST_F(DesignerPlugin, InitializeRegistersTheContainerExtension)
{
    DesignerCore core;
    // The core is the manager's parent and deletes it.
    auto manager = new QExtensionManager(&core);
    core.setExtensionManager(manager);
    // Holds only for a freshly loaded library, hence the unloading in TearDown.
    EXPECT_FALSE(plugin->isInitialized());
    plugin->initialize(&core);
    EXPECT_TRUE(plugin->isInitialized());

    FoldoutWidget foldout;
    auto container = qt_extension<QDesignerContainerExtension*>(manager, &foldout);
    ASSERT_NE(container, nullptr);
    auto page = new QWidget;
    container->addWidget(page);
    EXPECT_EQ(container->count(), 1);
    EXPECT_EQ(container->widget(0), page);
    container->remove(0);
    EXPECT_EQ(foldout.count(), 0);
    // Removing a page takes it out of the container without deleting it, so the test has to do so.
    delete page;

    QWidget plain;
    // The extension is offered for the foldout only; a plain widget must get none.
    EXPECT_EQ(qt_extension<QDesignerContainerExtension*>(manager, &plain), nullptr);
}
}
