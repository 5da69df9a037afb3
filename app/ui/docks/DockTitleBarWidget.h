#pragma once

#include <QWidget>

namespace Ui
{
class DockTitleBarWidgetClass;
}

// The title bar of an auto-hide dock: title, pin and close buttons. An auto-hidden dock cannot
// be dragged off or toggled to floating through it.
class DockTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    DockTitleBarWidget(const QString& title, QWidget* parent = nullptr);
    ~DockTitleBarWidget() override;

    // A pin button shown again starts unchecked.
    void showPinBtn(bool show);

signals:
    void pinToggled(bool pinned);
    void closeClicked();

public slots:
    void onClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool parentAutoHidden() const;

    Ui::DockTitleBarWidgetClass* m_ui;
};
