#include "ui/dockable-tool-panel/MessageListWidget.h"

#include "ui/dockable-tool-panel/MessageListWidgetDelegate.h"

#include "Utils/ResourceLoader.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {
// Room below the last line.
constexpr int kBottomGap = 5;

bool matches(const QListWidgetItem& line, const std::optional<QString>& group, const std::optional<QString>& text)
{
    if (group) {
        const QVariant lineGroup = line.data(MessageListWidget::kMessageGroupDataRole);
        if (!lineGroup.isValid() || lineGroup.toString() != *group)
            return false;
        if (!text)
            return true;
    }
    if (!text)
        return false;
    return line.text() == *text;
}
} // namespace

MessageListWidget::MessageListWidget(QWidget* parent) : QListWidget(parent)
{
    setUp();
}

void MessageListWidget::setUp()
{
    Messaging::registerMessageType();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(32, 32));
    setWordWrap(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new MessageListWidgetDelegate(this));
    m_icons.insert(Messaging::Debug, QIcon(QStringLiteral(":/icons/message-list-widget/debug-icon.svg")));
    m_icons.insert(Messaging::Information, QIcon(QStringLiteral(":/icons/message-list-widget/information-icon.svg")));
    m_icons.insert(Messaging::Warning, QIcon(QStringLiteral(":/icons/message-list-widget/warning-icon.svg")));
    m_icons.insert(Messaging::Error, QIcon(QStringLiteral(":/icons/message-list-widget/error-icon.svg")));
    utilities::ResourceLoader::loadAndApplyStylesheets(
        this, {QStringLiteral(":/styles/common"), QStringLiteral(":/styles/message-list-widget")});
}

void MessageListWidget::addMessage(const QString& text, Messaging::MessageType type,
                                   const std::optional<QString>& group)
{
    if (type == Messaging::Debug)
        return;
    auto* line = new QListWidgetItem(m_icons.value(type), text);
    line->setData(kMessageTypeDataRole, QVariant::fromValue(type));
    if (group)
        line->setData(kMessageGroupDataRole, *group);
    addItem(line);
    relayout();
}

void MessageListWidget::removeMessage(const QString& text, const std::optional<QString>& group)
{
    removeMatching(group, text);
}

void MessageListWidget::clearMessages(const std::optional<QString>& group)
{
    if (group)
        removeMatching(group, std::nullopt);
    else
        clear();
    relayout();
}

void MessageListWidget::removeMatching(const std::optional<QString>& group, const std::optional<QString>& text)
{
    QList<QListWidgetItem*> doomed;
    for (int row = 0; row < count(); ++row)
        if (matches(*item(row), group, text))
            doomed.append(item(row));
    for (QListWidgetItem* line : doomed)
        delete takeItem(row(line));
    relayout();
}

void MessageListWidget::relayout()
{
    updateGeometry();
    viewport()->updateGeometry();
}

QSize MessageListWidget::minimumSizeHint() const
{
    const int width = QAbstractScrollArea().minimumSizeHint().width();
    if (count() == 0)
        return QSize(width, 0);
    const int bottom = visualItemRect(item(count() - 1)).bottom() + kBottomGap;
    return QSize(width, std::min(bottom, kMaximumHeight));
}

QSize MessageListWidget::sizeHint() const
{
    return minimumSizeHint();
}
