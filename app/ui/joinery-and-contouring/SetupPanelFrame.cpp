#include "SetupPanelFrame.h"

#include "Widgets/TabBar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kMargin = 15;
}

SetupPanelFrame SetupPanelFrame::build(QWidget& panel, const QString& stackName, const std::vector<QWidget*>& pages,
                                       const std::vector<QString>& captions)
{
    SetupPanelFrame frame;
    panel.resize(320, 400);
    auto* layout = new QVBoxLayout(&panel);
    layout->setObjectName(QStringLiteral("verticalLayout_6"));
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    frame.tabBar = new TabBar(&panel);
    frame.tabBar->setObjectName(QStringLiteral("tabBarWidget"));
    layout->addWidget(frame.tabBar);
    frame.stack = new QStackedWidget(&panel);
    frame.stack->setObjectName(stackName);
    frame.stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("emptyPage"));
    frame.stack->addWidget(empty);
    for (QWidget* page : pages)
        frame.stack->addWidget(page);
    frame.stack->setCurrentIndex(0);
    layout->addWidget(frame.stack);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    frame.saveButton = new QPushButton(QObject::tr("Save"), &panel);
    frame.saveButton->setObjectName(QStringLiteral("saveButton"));
    frame.saveButton->setAccessibleName(QStringLiteral("primaryButton"));
    frame.cancelButton = new QPushButton(QObject::tr("Cancel"), &panel);
    frame.cancelButton->setObjectName(QStringLiteral("cancelButton"));
    frame.cancelButton->setAccessibleName(QStringLiteral("cancelButton"));
    buttons->addWidget(frame.saveButton);
    buttons->addStretch();
    buttons->addWidget(frame.cancelButton);
    layout->addLayout(buttons);
    for (std::size_t tab = 0; tab < captions.size(); ++tab)
        frame.tabBar->addTab(captions[tab], static_cast<int>(tab));
    return frame;
}
