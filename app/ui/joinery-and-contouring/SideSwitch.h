#pragma once

#include <QObject>
#include <QString>

class QBoxLayout;
class SwitchWidget;

// The two faces beside the edge that a bevel, step or profile can be on. The labels follow
// the preview board's orientation (0 "Top"/"Bottom", 1 "Left"/"Right", 2 "Front"/"Back"); the
// chosen side, with the orientation, gives the joint's type.
class SideSwitch : public QObject
{
    Q_OBJECT
public:
    SideSwitch(QWidget& page, QBoxLayout& layout, const QString& objectName = QStringLiteral("sideSelectionWidget"));

    SwitchWidget* widget() const { return m_switch; }
    // Sets the labels; an orientation outside 0 to 2 empties them. The side stays.
    void setOrientation(int orientation);
    int orientation() const { return m_orientation; }
    bool isAlternativeSideSelected() const;
    void selectAlternativeSide(bool alternative);

    // Miter 5 or 6 and rabbet 10 or 13 from the side and the orientation.
    static int miterType(bool alternative, int orientation);
    static int rabbetType(bool alternative, int orientation);
    // The side that gives the type again: true for the alternative side.
    static bool sideOfType(int type, int orientation);

signals:
    void sideChanged();

private:
    SwitchWidget* m_switch;
    int m_orientation = -1;
};
