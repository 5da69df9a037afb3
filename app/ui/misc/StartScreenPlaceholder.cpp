/*
 * Fills the widget with one centred, word-wrapped label whose text comes from the static
 * message(), so the same translated wording can be had without building the widget. Label and
 * layout are children of the widget and are deleted with it.
 */
#include "ui/misc/StartScreenPlaceholder.h"

#include <QLabel>
#include <QVBoxLayout>

StartScreenPlaceholder::StartScreenPlaceholder(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("startScreenPlaceholder"));
    auto* label = new QLabel(message(), this);
    label->setObjectName(QStringLiteral("startScreenMessage"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white; font-size: 20px;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

QString StartScreenPlaceholder::message()
{
    return tr("Projects cannot be created or opened in this version of Plankvane 3D: the start screen "
              "and the workspace are not built yet.");
}
