#pragma once

#include <QBasicTimer>
#include <QList>
#include <QObject>
#include <QRect>

class AnchorLine;
class QWidget;

// Places one widget by anchoring its edges and centre lines to lines of its parent or of a
// sibling. Changes are coalesced and applied once control returns to the event loop.
class TetherLayout : public QObject
{
    Q_OBJECT
public:
    enum OffsetDirection {
        // Direction from the sign of a custom line's fraction.
        FractionSignDirection = -2,
        NegativeDirection = -1,
        PositiveDirection = 1
    };

    static TetherLayout* get(QWidget* widget);

    explicit TetherLayout(QWidget* widget);
    ~TetherLayout() override;

    QWidget* widget() const { return m_widget; }

    AnchorLine* left();
    AnchorLine* top();
    AnchorLine* right();
    AnchorLine* bottom();
    AnchorLine* horizontalCenter();
    AnchorLine* verticalCenter();
    AnchorLine* customLine(Qt::Orientation orientation, double fraction, OffsetDirection direction);

    bool isAnchorAllowed(TetherLayout* other) const;
    bool isAnchorAllowed(AnchorLine* line) const;

    void centerIn(TetherLayout* other);
    TetherLayout* fill(TetherLayout* other);
    void setMargins(int margins);

    void update();

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    void geometryChanged(QRect rect);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    AnchorLine* line(int edge);

    QWidget* m_widget;
    int m_margins = 0;
    AnchorLine* m_lines[6] = {};
    QList<AnchorLine*> m_customLines;
    QBasicTimer m_updateTimer;
};
