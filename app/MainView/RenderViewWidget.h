#pragma once

#include "Views/ViewActionData.h"

#include <QColor>
#include <QFrame>

class IDimensioningToolbar;
class QDialog;
class QPushButton;

namespace render {
class IDimensioningCoordinator;
class OgreView;
class ViewLayout;
} // namespace render

// One view cell of the main views: a 3D view, its dimension tool bar (hidden until a drawing
// is opened) and a row of small buttons under the view that choose the number of views, the
// view type and a zoom preset, and open the manual. It follows the scene background colour
// and the 3D-area gesture setting.
class RenderViewWidget : public QFrame
{
    Q_OBJECT

public:
    // Button flags of setToolbarEnabled.
    static constexpr int kWindowsButton = 1;
    static constexpr int kViewsButton = 2;
    static constexpr int kZoomButton = 4;
    static constexpr const char* kButtonsColorDefault = "#174AAA";
    static constexpr const char* kButtonsColorAlternate = "#FFFFFF";
    static constexpr const char* kButtonsIconDefault = ":/icons/accordion-widget/close-icon.svg";
    static constexpr const char* kButtonsIconInverted = ":/icons/accordion-widget/close-icon-inverted.svg";
    // Gap between a pop-up dialog's bottom and the top of the button that opened it.
    static constexpr int kPopupGap = 27;

    // The layout is also the parent; the view's type and own number are the cell number.
    RenderViewWidget(int cell, render::ViewLayout* layout);

    render::OgreView* view() const { return m_view; }
    IDimensioningToolbar* dimToolbar() const { return m_dimToolbar; }
    render::IDimensioningCoordinator* coordinator() const { return m_coordinator; }
    QPushButton* countButton() const { return m_countButton; }
    QPushButton* viewButton() const { return m_viewButton; }
    QPushButton* zoomButton() const { return m_zoomButton; }
    QPushButton* helpButton() const { return m_helpButton; }
    int selectedZoom() const { return m_selectedZoom; }

    void setViewCount(int count);
    void setMaxViewsCount(int count) { m_maxViews = count; }
    void setPerspectiveViewEnabled(bool enabled) { m_perspectiveAllowed = enabled; }
    void setViewCountVisible(bool visible);
    void setViewCountEnabled(bool enabled);
    void setHelpButtonVisible(bool visible);
    // flags: a sum of kWindowsButton, kViewsButton and kZoomButton; other buttons stay as they are.
    void setToolbarEnabled(bool enabled, int flags);

    // Shows the dialog, puts it at the left edge of the button with its bottom kPopupGap above
    // the button's top (never above the screen's top edge) and runs it.
    static int popUpAt(QDialog& dialog, const QWidget& button);

public slots:
    void onSceneBackgroundColorChanged(const QColor& color);
    void onViewChanged(const render::ViewActionData& data);
    void onWindowsClicked();
    void onViewsClicked();
    void onZoomClicked();
    void onHelpClicked();

signals:
    void windowsCountSelected(int count);

private:
    void buildView(int cell);
    void buildLayout();
    QPushButton* createToolButton(const QString& text);
    void connectSettings();
    void applyZoom(int zoom);
    void zoomFromFit(float factor);

    render::ViewLayout* m_layout;
    render::IDimensioningCoordinator* m_coordinator = nullptr;
    IDimensioningToolbar* m_dimToolbar = nullptr;
    render::OgreView* m_view = nullptr;
    QWidget* m_buttonRow = nullptr;
    QPushButton* m_countButton = nullptr;
    QPushButton* m_viewButton = nullptr;
    QPushButton* m_zoomButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    int m_maxViews = 4;
    int m_selectedZoom = 0;
    bool m_perspectiveAllowed = true;
};
