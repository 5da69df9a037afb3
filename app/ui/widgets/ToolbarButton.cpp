#include "ui/widgets/ToolbarButton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace
{
constexpr int kTextGap = 10;
// Centre of the icon area.
constexpr int kIconCentreX = 23;
constexpr int kIconCentreY = 15;
}

QSize ToolbarButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    int width = kIconAreaWidth;
    if (!text().isEmpty())
        width += option.fontMetrics.horizontalAdvance(text()) + kTextGap;
    return QSize(width, kIconAreaHeight);
}

QSize ToolbarButton::minimumSizeHint() const
{
    return sizeHint();
}

void ToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isDown())
        option.state = QStyle::State_Sunken;
    option.features = QStyleOptionButton::None;
    if (isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    if (!icon().isNull()) {
        QStyleOptionButton iconOption = option;
        if (isDown())
            iconOption.icon = QIcon(icon().pixmap(iconSize(), QIcon::Active, QIcon::Off));
        else if (option.state & QStyle::State_MouseOver)
            iconOption.icon = QIcon(icon().pixmap(iconSize(), QIcon::Selected, QIcon::Off));
        else
            iconOption.icon = icon();
        iconOption.iconSize = iconSize();
        iconOption.text.clear();
        iconOption.rect = QRect(QPoint(kIconCentreX - (iconSize().width() - 1) / 2,
                                       kIconCentreY - (iconSize().height() - 1) / 2),
                                iconSize());
        style()->drawControl(QStyle::CE_PushButtonLabel, &iconOption, &painter, this);
    }
    if (!text().isEmpty()) {
        QStyleOptionButton textOption = option;
        textOption.icon = QIcon();
        textOption.iconSize = QSize(-1, -1);
        textOption.text = text();
        textOption.rect = rect();
        if (!icon().isNull())
            textOption.rect.setLeft(textOption.rect.left() + kIconAreaWidth);
        style()->drawControl(QStyle::CE_PushButtonLabel, &textOption, &painter, this);
    }
}
