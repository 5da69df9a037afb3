#pragma once

#include "ui/help/CHelpDialog.h"

#include <QPoint>
#include <QRect>
#include <QStyle>

#include <functional>
#include <optional>

class QInputDialog;

namespace Ui
{
class BaseDialog;
}

// The frameless, rounded dialog most dialogs are built on: its own title bar (title, info
// icon, expand, help, close), a content area and a buttons area for the concrete dialog, a
// painted soft shadow, dragging by the title bar, expanding to the screen and animated
// resizing to new content. A concrete dialog builds its form into contentWidget() and then
// calls setupContentWidgetStyle once.
class BaseDialog : public CHelpDialog
{
    Q_OBJECT
public:
    explicit BaseDialog(const QString& helpTopic, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~BaseDialog() override;

    QWidget* contentWidget() const;
    QWidget* buttonsWidgets() const;

    // At most once per dialog: the widget becomes the whole content.
    void initContentWidget(QWidget* widget);
    void setContentWidget(QWidget* widget, const QString& stylesheet);
    // Hosts a stock input dialog: its OK/Cancel close this dialog with the same result. A null
    // input dialog is ignored.
    void setContentWidget(QInputDialog* input, const QString& stylesheet);
    void setupContentWidgetStyle(const QString& stylesheet);

    // 0 gives an opaque square framed window without painted shadow.
    void setBorderRadius(int radius);
    int borderRadius() const { return m_borderRadius; }
    void showExpandButton(bool show);
    void setHelpVisible(bool visible);
    void setSizeGripVisible(bool visible);
    void setInfoMessage(QStyle::StandardPixmap icon, const QString& text);
    // The title bar shows the rich text; the window title, which the system shows as plain
    // text (task bar, window frame), gets the same words without the markup.
    void setRichTitle(const QString& html);
    // The widget takes the title label's place; the title is no longer shown.
    void setCustomDialogTitleBarWidget(QWidget* widget, const QString& stylesheet);
    void setHelpUrl(const QString& topic);

    void toggleExpand();
    // The page's base size is the wanted content size; the dialog grows or shrinks about its
    // centre in 150 ms, fading the content unless withoutFade.
    void resizeToContent(QWidget* page, bool withoutFade);
    QRect findCenterOnParentScreenGeometry() const;

    // A modal one-button message; the text may be rich text, so model text must be escaped by
    // the caller. The callback runs before the box closes.
    static void execMessageBox(const QString& message, const QString& title, QWidget* parent,
                               const std::optional<QString>& buttonText = std::nullopt,
                               const std::optional<std::function<void()>>& callback = std::nullopt);

signals:
    void resizedToContent();
    void expanded(bool enlarge);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onHelpClicked();

private:
    bool filterTitleBarMouse(QEvent* event);
    bool showInfoToolTip(QEvent* event);
    int screenNumber() const;
    QRect availableScreenArea() const;
    // Gives the dialog the place it was shown at again, once it is on screen.
    void keepPlace();

    QPoint m_dragOrigin;
    QWidget* m_container = nullptr;
    int m_borderRadius;
    Ui::BaseDialog* m_ui;
    QRect m_normalGeometry;
    std::optional<QPoint> m_placeToKeep;
};
