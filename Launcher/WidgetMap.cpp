/*
 * Writes a JSON snapshot of the visible windows at each timer tick and counts the input that
 * reaches them. An event filter on the application passes window events to takeIn, which updates
 * the counters and the last press; write then walks the windows, gathers entries through addWidget
 * and its helpers, and stores them with the counters in one file. Filter and timer run on the
 * application's thread, so the members need no lock. Nothing is set up unless installIfAsked finds
 * the environment variable set.
 */
#include "WidgetMap.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSaveFile>
#include <QTabBar>
#include <QTreeView>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace
{
constexpr int kIntervalMs = 200;
// A view with more rows than this is mapped only as far as the first rows.
constexpr int kMostRows = 3000;

// "&File" as the user reads it: "File"; "&&" stays one "&".
QString withoutMnemonic(QString text)
{
    // The pair is hidden behind a control character first, or the next line would remove both
    // signs: "Save && E&xit" becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString textOf(const QWidget* widget)
{
    // Windows come first, so a dialog or other top-level widget gives its title whatever its
    // class. A widget of no listed kind gives an empty text.
    if (widget->isWindow())
        return widget->windowTitle();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return withoutMnemonic(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return withoutMnemonic(group->title());
    return QString();
}

// Fills in the fields that all kinds of entry share. The rectangle must already be in screen
// coordinates; callers add their own fields and may replace some, as tabs and actions do with
// "enabled".
QJsonObject entry(const QString& kind, const QWidget* owner, const QString& text, const QRect& onScreen)
{
    const QWidget* window = owner->window();
    QJsonObject object;
    object[QStringLiteral("kind")] = kind;
    object[QStringLiteral("window")] = window->windowTitle();
    // Asked of the window, as winId on a child would turn that child into a native window. A
    // string, because a JSON number is read as a double, which holds whole numbers exactly only up
    // to 2^53.
    object[QStringLiteral("windowId")] = QString::number(window->winId());
    object[QStringLiteral("owner")] = owner->objectName();
    object[QStringLiteral("class")] = QString::fromLatin1(owner->metaObject()->className());
    object[QStringLiteral("text")] = text;
    object[QStringLiteral("x")] = onScreen.x();
    object[QStringLiteral("y")] = onScreen.y();
    object[QStringLiteral("width")] = onScreen.width();
    object[QStringLiteral("height")] = onScreen.height();
    object[QStringLiteral("enabled")] = owner->isEnabled();
    // Keys go to the active window only, whatever the display's focus says.
    object[QStringLiteral("active")] = window->isActiveWindow();
    return object;
}

QRect onScreen(const QWidget* widget, const QRect& local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}
} // namespace

WidgetMap::WidgetMap(const QString& file, QObject* parent) : QObject(parent), file_(file)
{
    connect(&timer_, &QTimer::timeout, this, &WidgetMap::write);
    timer_.start(kIntervalMs);
    qApp->installEventFilter(this);
}

bool WidgetMap::eventFilter(QObject* receiver, QEvent* event)
{
    // At the window, where the display's events arrive once each; the widgets they go on to may
    // see one several times as it is passed up to their parents.
    if (receiver->isWindowType())
        takeIn(static_cast<QWindow*>(receiver), event);
    // A key that runs a shortcut goes to its action in place of the window.
    else if (event->type() == QEvent::Shortcut)
        ++keys_;
    // The event is only looked at and goes on to its receiver.
    return false;
}

void WidgetMap::takeIn(QWindow* window, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPos();
        pointer_ = at;
        ++presses_;
        // The widget under the press and those it lies in, as "class:objectName", innermost first.
        QJsonArray under;
        for (const QWidget* widget = QApplication::widgetAt(at); widget; widget = widget->parentWidget())
            under.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(':') + widget->objectName());
        lastPress_ = QJsonObject{{QStringLiteral("x"), at.x()},
                                 {QStringLiteral("y"), at.y()},
                                 {QStringLiteral("window"), window->title()},
                                 {QStringLiteral("under"), under}};
        break;
    }
    case QEvent::MouseButtonDblClick:
        ++doubleClicks_;
        break;
    case QEvent::MouseButtonRelease:
        pointer_ = static_cast<QMouseEvent*>(event)->globalPos();
        ++buttons_;
        break;
    case QEvent::MouseMove:
        pointer_ = static_cast<QMouseEvent*>(event)->globalPos();
        break;
    case QEvent::Wheel:
        ++buttons_;
        break;
    case QEvent::KeyPress:
        // A key held down sends repeats, so only its first press counts.
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            ++keys_;
        break;
    default:
        break;
    }
}

void WidgetMap::installIfAsked()
{
    const QString file = qEnvironmentVariable("PLANKVANE_WIDGET_MAP");
    // Without a QApplication there are no widgets to map. The application object becomes the
    // parent and deletes the map.
    if (!file.isEmpty() && qobject_cast<QApplication*>(QCoreApplication::instance()))
        new WidgetMap(file, QCoreApplication::instance());
}

void WidgetMap::write()
{
    QJsonArray entries;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Widgets shown in a graphics scene are top-level, but their window is never on the
        // screen and their places are the scene's.
        if (!window->isVisible() || window->graphicsProxyWidget())
            continue;
        addWidget(window, entries);
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // findChildren also returns widgets inside child windows such as dialogs. Those have
            // their own turn in the outer loop and would otherwise be listed twice.
            if (child->isVisible() && child->window() == window)
                addWidget(child, entries);
        }
    }
    QJsonObject map;
    // Starts at 1 and goes up by one per map, so a reader can tell a new map from one it has seen.
    map[QStringLiteral("serial")] = ++written_;
    map[QStringLiteral("focus")] = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    map[QStringLiteral("entries")] = entries;
    // The filter counts an event before its receiver handles it. A handler that opens a dialog
    // with its own event loop lets the timer fire meanwhile, so a counted input may still be in
    // the middle of its handling.
    map[QStringLiteral("input")] = QJsonObject{{QStringLiteral("presses"), presses_},
                                               {QStringLiteral("buttons"), buttons_},
                                               {QStringLiteral("doubleClicks"), doubleClicks_},
                                               {QStringLiteral("keys"), keys_},
                                               {QStringLiteral("pointerX"), pointer_.x()},
                                               {QStringLiteral("pointerY"), pointer_.y()},
                                               {QStringLiteral("lastPress"), lastPress_}};
    // QSaveFile writes to a temporary file and commit renames it over the old one, so a reader
    // does not meet half a map. If opening fails, the next tick tries again.
    QSaveFile out(file_);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(QJsonDocument(map).toJson(QJsonDocument::Compact));
        out.commit();
    }
}

void WidgetMap::addWidget(QWidget* widget, QJsonArray& entries) const
{
    QJsonObject object = entry(QStringLiteral("widget"), widget, textOf(widget), onScreen(widget, widget->rect()));
    object[QStringLiteral("accessibleName")] = widget->accessibleName();
    object[QStringLiteral("toolTip")] = widget->toolTip();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        object[QStringLiteral("checked")] = button->isChecked();
    if (const auto* bar = qobject_cast<const QProgressBar*>(widget)) {
        object[QStringLiteral("value")] = bar->value();
        object[QStringLiteral("maximum")] = bar->maximum();
    }
    object[QStringLiteral("focus")] = widget->hasFocus();
    entries.append(object);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        addRows(view, entries);
    if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QMenu*>(widget))
        addActions(widget, entries);
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
        addTabs(tabs, entries);
}

void WidgetMap::addRows(QAbstractItemView* view, QJsonArray& entries) const
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const auto* tree = qobject_cast<const QTreeView*>(view);
    // Only the part on show: a view inside a folding section or a scroll area is clipped by it.
    const QRect shown = view->viewport()->visibleRegion().boundingRect();
    // Shared by all levels of the walk, so the limit holds for the whole tree; rows out of sight
    // count too.
    int rows = 0;
    // Depth first, as a tree shows its rows; a child level only where the tree is expanded.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent) && rows < kMostRows; ++row, ++rows) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                const QRect rect = view->visualRect(index);
                // Rows that are scrolled out or hidden have no place on show. One that is partly
                // visible is cut to the visible part: with 100 pixels shown, a row 20 high at y 90
                // is given a height of 10.
                if (!rect.isValid() || !rect.intersects(shown))
                    continue;
                QJsonObject object = entry(QStringLiteral("row"), view, index.data().toString(),
                                           onScreen(view->viewport(), rect.intersected(shown)));
                object[QStringLiteral("row")] = row;
                object[QStringLiteral("column")] = column;
                object[QStringLiteral("selected")] = view->selectionModel()
                                                     && view->selectionModel()->isSelected(index);
                // A cell without a check state gives 0, which is Unchecked; a partly checked one
                // also counts as not checked.
                object[QStringLiteral("checked")] = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                entries.append(object);
            }
            // Children belong to the row's first column. For a list or table, tree is null and the
            // walk stays on one level.
            const QModelIndex first = model->index(row, 0, parent);
            if (tree && tree->isExpanded(first))
                walk(first);
        }
    };
    // From the view's root, which may lie below the model's own.
    walk(view->rootIndex());
}

void WidgetMap::addActions(QWidget* owner, QJsonArray& entries) const
{
    const auto* bar = qobject_cast<const QMenuBar*>(owner);
    const auto* menu = qobject_cast<const QMenu*>(owner);
    for (QAction* action : owner->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        // The caller passes a menu bar or a menu, so menu is set whenever bar is null.
        const QRect rect = bar ? bar->actionGeometry(action) : menu->actionGeometry(action);
        if (rect.isEmpty())
            continue;
        QJsonObject object = entry(QStringLiteral("action"), owner, withoutMnemonic(action->text()), onScreen(owner, rect));
        // Replaces the owner's state: an open menu can be enabled while some of its actions are
        // not.
        object[QStringLiteral("enabled")] = action->isEnabled();
        object[QStringLiteral("checked")] = action->isChecked();
        object[QStringLiteral("submenu")] = action->menu() != nullptr;
        entries.append(object);
    }
}

void WidgetMap::addTabs(QTabBar* tabs, QJsonArray& entries) const
{
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QJsonObject object = entry(QStringLiteral("tab"), tabs, withoutMnemonic(tabs->tabText(tab)),
                                   onScreen(tabs, tabs->tabRect(tab)));
        // The tab's own state in place of the bar's.
        object[QStringLiteral("enabled")] = tabs->isTabEnabled(tab);
        object[QStringLiteral("selected")] = tabs->currentIndex() == tab;
        entries.append(object);
    }
}
