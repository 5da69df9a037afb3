/*
 * Creates the named widgets that panels are laid out from, each under a Qt parent that deletes it,
 * so callers may keep plain pointers.
 */
#include "Forms/PanelSections.h"

#include "FoldoutWidget.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace PanelSections {

QFrame* line(QWidget* parent, const char* objectName)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QWidget* foldout(QVBoxLayout* panelLayout, const char* objectName, const char* pageName, const QString& title,
                 bool open)
{
    // The layout must already belong to a widget, since that widget becomes the section's parent.
    auto* foldout = new FoldoutWidget(panelLayout->parentWidget());
    foldout->setObjectName(objectName);
    foldout->setTitle(title);
    // Maximum keeps the section from growing past its size hint, so spare height in the panel does
    // not stretch it.
    foldout->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* page = new QWidget(foldout);
    page->setObjectName(pageName);
    foldout->addPage(page);
    foldout->setOpenState(open);
    panelLayout->addWidget(foldout);
    return page;
}

QPushButton* tertiaryButton(QWidget* page, const char* objectName, const QString& text)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(objectName);
    button->setAccessibleName("tertiaryButton");
    return button;
}

} // namespace PanelSections
