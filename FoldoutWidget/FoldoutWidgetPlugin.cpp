/*
 * Tells Qt Designer about the foldout widget and creates it on forms. The designer calls
 * initialize after loading the plugin, and that registers the factory through which pages are
 * added and switched.
 */
#include "FoldoutWidgetPlugin.h"

#include "FoldoutWidget.h"
#include "FoldoutWidgetExtensionFactory.h"

#include <QIcon>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionManager>

FoldoutWidgetPlugin::FoldoutWidgetPlugin(QObject* parent)
    : QObject(parent)
{
}

QString FoldoutWidgetPlugin::name() const
{
    return QStringLiteral("FoldoutWidget");
}

QString FoldoutWidgetPlugin::group() const
{
    return QStringLiteral("Custom Widgets");
}

QString FoldoutWidgetPlugin::toolTip() const
{
    return QString();
}

QString FoldoutWidgetPlugin::whatsThis() const
{
    return QString();
}

QString FoldoutWidgetPlugin::includeFile() const
{
    return QStringLiteral("FoldoutWidget.h");
}

QIcon FoldoutWidgetPlugin::icon() const
{
    return QIcon();
}

bool FoldoutWidgetPlugin::isContainer() const
{
    return true;
}

QWidget* FoldoutWidgetPlugin::createWidget(QWidget* parent)
{
    return new FoldoutWidget(parent);
}

bool FoldoutWidgetPlugin::isInitialized() const
{
    return m_initialized;
}

void FoldoutWidgetPlugin::initialize(QDesignerFormEditorInterface* core)
{
    // A second call would register a second factory.
    if (m_initialized)
        return;
    QExtensionManager* manager = core ? core->extensionManager() : nullptr;
    if (manager) {
        // The manager is the factory's parent and deletes it. The id has to equal the one
        // createExtension compares with, or the factory answers with null.
        manager->registerExtensions(
            new FoldoutWidgetExtensionFactory(manager), QStringLiteral("org.qt-project.Qt.Designer.Container"));
    }
    m_initialized = true;
}

QString FoldoutWidgetPlugin::domXml() const
{
    // A dropped widget starts with one empty page. The addpagemethod entry names the method that
    // generated form code calls for each page, so renaming addPage means changing it here too.
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        "    <widget class=\"FoldoutWidget\" name=\"foldoutWidget\">\n"
        "        <widget class=\"QWidget\" name=\"contentWidget\"/>\n"
        "    </widget>\n"
        "    <customwidgets>\n"
        "        <customwidget>\n"
        "            <class>FoldoutWidget</class>\n"
        "            <extends>QWidget</extends>\n"
        "            <addpagemethod>addPage</addpagemethod>\n"
        "        </customwidget>\n"
        "    </customwidgets>\n"
        "</ui>\n");
}
