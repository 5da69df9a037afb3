#pragma once

#include <QObject>
#include <QtDesigner/QDesignerContainerExtension>

class FoldoutWidget;

// Lets the designer add, insert, remove and switch the pages of a foldout widget.
class FoldoutWidgetContainerExtension : public QObject, public QDesignerContainerExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerContainerExtension)
public:
    FoldoutWidgetContainerExtension(FoldoutWidget* widget, QObject* parent);

    void addWidget(QWidget* widget) override;
    int count() const override;
    int currentIndex() const override;
    void insertWidget(int index, QWidget* widget) override;
    void remove(int index) override;
    void setCurrentIndex(int index) override;
    QWidget* widget(int index) const override;

private:
    FoldoutWidget* m_widget;
};
