/*
 * Passes each designer call on to one foldout widget, which alone holds the pages and the current
 * index, so nothing here can get out of step with it.
 */
#include "FoldoutWidgetContainerExtension.h"

#include "FoldoutWidget.h"

// The widget is not owned and must not be null: the methods use it unchecked.
FoldoutWidgetContainerExtension::FoldoutWidgetContainerExtension(FoldoutWidget* widget, QObject* parent)
    : QObject(parent)
    , m_widget(widget)
{
}

void FoldoutWidgetContainerExtension::addWidget(QWidget* widget)
{
    m_widget->addPage(widget);
}

int FoldoutWidgetContainerExtension::count() const
{
    return m_widget->count();
}

int FoldoutWidgetContainerExtension::currentIndex() const
{
    return m_widget->currentIndex();
}

void FoldoutWidgetContainerExtension::insertWidget(int index, QWidget* widget)
{
    m_widget->insertPage(index, widget);
}

void FoldoutWidgetContainerExtension::remove(int index)
{
    m_widget->removePage(index);
}

void FoldoutWidgetContainerExtension::setCurrentIndex(int index)
{
    m_widget->setCurrentIndex(index);
}

QWidget* FoldoutWidgetContainerExtension::widget(int index) const
{
    return m_widget->widget(index);
}
