#pragma once

#include "ui/misc/PVSplashScreen.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>

class QPainter;

// The splash screen's stages, layout and painting.
class PVSplashScreen::Implementation
{
public:
    enum StageState
    {
        Pending = 0,
        Running = 1,
        Done = 2,
    };

    struct StageData
    {
        QString name;
        int state = Pending;
    };

    struct LayoutParameters
    {
        int imageLeft = 0;
        int imageTop = 0;
        int imageRight = 0;
        int imageBottom = 0;
        QRect cells;
        QRect text;
        int cellSize = 0;
        int rows = 0;
        int columns = 0;
    };

    static constexpr const char* kBackgroundImagePath = ":/PV_V21/Resources/splash.png";
    static constexpr int kCellSize = 20;
    static constexpr int kCellInset = 8;
    static constexpr int kCellShape = 12;
    static constexpr qreal kCellRadius = 3;
    static constexpr int kTextPadding = 8;

    Implementation();

    QList<StageData> stages;

    LayoutParameters estimateLayout() const;
    QSize size() const;
    void paint(QPainter& painter, const QRect& rect) const;
    bool inRange(int index) const { return index >= 0 && index < stages.size(); }

private:
    void paintCells(QPainter& painter, const LayoutParameters& layout) const;
    const StageData* runningStage() const;
    static int textHeight();

    QMap<int, QColor> m_stateColors;
    QImage m_image;
};
