#pragma once

#include <QtDesigner/QExtensionFactory>

class QExtensionManager;

// Gives the designer a container extension for every foldout widget on a form.
class FoldoutWidgetExtensionFactory : public QExtensionFactory
{
    Q_OBJECT
public:
    explicit FoldoutWidgetExtensionFactory(QExtensionManager* parent = nullptr);

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};
