/*
 * Makes container extensions for foldout widgets when the designer asks for them.
 */
#include "FoldoutWidgetExtensionFactory.h"

#include "FoldoutWidget.h"
#include "FoldoutWidgetContainerExtension.h"

FoldoutWidgetExtensionFactory::FoldoutWidgetExtensionFactory(QExtensionManager* parent)
    : QExtensionFactory(parent)
{
}

QObject* FoldoutWidgetExtensionFactory::createExtension(QObject* object, const QString& iid, QObject* parent) const
{
    auto widget = qobject_cast<FoldoutWidget*>(object);
    // Null tells the extension manager that this factory has nothing for the object or the
    // interface asked for.
    if (!widget || iid != QLatin1String("org.qt-project.Qt.Designer.Container"))
        return nullptr;
    return new FoldoutWidgetContainerExtension(widget, parent);
}
