#pragma once

#include <QLine>
#include <QList>
#include <QObject>

class TetherLayout;

// One edge, centre or custom line of a tethered widget; it follows the line it is anchored to
// and moves the lines anchored to it.
class AnchorLine : public QObject
{
    Q_OBJECT
public:
    enum Edge {
        Left = 0,
        Top = 1,
        Right = 2,
        Bottom = 3,
        HorizontalCenter = 4,
        VerticalCenter = 5,
        CustomHorizontal = 6,
        CustomVertical = 7
    };
    enum LineMode { ParentCoordinates = 0, WidgetCoordinates = 1 };

    AnchorLine(TetherLayout* layout, Edge edge, double fraction = 0.0);
    ~AnchorLine() override;

    TetherLayout* layout() const { return m_layout; }
    Edge edge() const { return m_edge; }
    AnchorLine* anchor() const { return m_anchor; }
    int offset() const { return m_offset; }
    double fraction() const { return m_fraction; }
    int offsetDirection() const { return m_offsetDirection; }

    void anchorTo(AnchorLine* target);
    void setOffset(int offset);
    void setOffsetDirection(int direction);
    QLine line(LineMode mode) const;

    static int relationship(const AnchorLine* a, const AnchorLine* b);

    void update();
    void updateList();
    void addToUpdateList(AnchorLine* line);
    void removeFromUpdateList(AnchorLine* line);

private:
    static double clampFraction(double fraction);
    bool isCustom() const;
    bool isVertical() const;
    void followHorizontally(int x, int& x1, int& x2) const;
    void followVertically(int y, int& y1, int& y2) const;

    TetherLayout* m_layout;
    Edge m_edge;
    double m_fraction = 0.0;
    int m_offset = 0;
    int m_offsetDirection;
    QList<AnchorLine*> m_updateList;
    AnchorLine* m_anchor = nullptr;
    bool m_updating = false;
};
