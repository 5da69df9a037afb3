/*
 * Offers the view counts as checkable picture buttons whose ids are the counts themselves. The
 * dialog installs itself as event filter on the buttons and draws their frames when they are about
 * to paint, so the frame follows the checked state without extra signals.
 */
#include "MainView/RenderWindowsDialog.h"

#include "MainView/MainViewResources.h"
#include "ui/misc/Effects.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace {

const QColor kCheckedOutline(QStringLiteral("#174aaa"));
const QColor kCheckedFill(QStringLiteral("#e1e9f1"));

} // namespace

RenderWindowsDialog::RenderWindowsDialog(int current, int maximum, QWidget* parent)
    : RenderPopupDialog(tr("Windows"), parent)
{
    initMainViewResources();
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    // Buttons for 1 to 4 are made whatever the maximum is. With a maximum of 2, btn3 and btn4
    // exist but stay hidden, and the ids remain equal to the counts.
    for (int count = 1; count <= kLargestCount; ++count) {
        auto* button = new QPushButton(content);
        button->setObjectName(QStringLiteral("btn%1").arg(count));
        button->setAccessibleName(QStringLiteral("countButton"));
        button->setCheckable(true);
        button->setIcon(QIcon(QStringLiteral(":/icons/render-windows-dialog/%1window.svg").arg(count)));
        button->setIconSize(QSize(kIconSize, kIconSize));
        // Only hidden, never shown here: showing would polish it before the content's style is set.
        if (count > maximum)
            button->hide();
        button->installEventFilter(this);
        row->addWidget(button);
        addButton(button, count);
    }
    finish(content, QStringLiteral(":/styles/render-windows-dialog"), current);
}

bool RenderWindowsDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    // The filter also sees other events and perhaps other objects. QButtonGroup::id gives -1 for a
    // button outside the group, so only the count buttons pass.
    if (event->type() == QEvent::Paint && button && buttonGroup()->id(button) > 0) {
        const bool checked = button->isChecked();
        utilities::Effects::dropShadow(button, utilities::Effects::kBorderWidth,
                                       checked ? kCheckedOutline : utilities::Effects::kBorderColor,
                                       checked ? kCheckedFill : utilities::Effects::kBackgroundColor,
                                       utilities::Effects::kBorderRadius, utilities::Effects::kBackgroundColor);
    }
    // The filter runs before the button's own paint event, which is why the frame ends up beneath
    // the icon.
    return RenderPopupDialog::eventFilter(watched, event);
}
