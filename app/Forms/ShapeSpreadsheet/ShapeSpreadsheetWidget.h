#pragma once

#include <QString>
#include <QTableWidget>

class CControlPoint;

// The outline points of a board as rows of its face coordinates and tangents. A typed value
// is announced as manualChangeOfContour in the model's order of coordinates; the sheet itself
// changes nothing. Cells open an editor only while something receives that signal: the length
// entry in the project's units, which keeps a text it refuses in the open editor.
class ShapeSpreadsheetWidget : public QTableWidget
{
    Q_OBJECT
public:
    enum State
    {
        eClosed = 0,
        eIdle = 1,
        eEditing = 2
    };

    explicit ShapeSpreadsheetWidget(QWidget* parent = nullptr);

    void setBoardOrientation(int direction, double size);
    void setImperial(bool imperial) { m_imperial = imperial; }
    void opening() { m_state = eIdle; }
    void closing() { m_state = eClosed; }
    int editState() const { return m_state; }

    void setHeaderLables();
    void clearTable();
    void addControlPointInfo(int number, const CControlPoint& point);

signals:
    void manualChangeOfContour(int indexPoint, int indexParam, double newValue);
    void manualChangeOfSelection(int index, int column);

public slots:
    void slot_cellDoubleClicked(int row, int column);
    void slot_cellChanged(int row, int column);
    void slot_cellClicked(int row, int column);
    // A receiver refused the move (point, parameter in the model's order): the cell shows its
    // text from before the edit.
    void slot_movePointManuallyFails(int row, int column, double value);

private:
    void setPair(int row, int column, bool present, double x, double y);

    double m_boardSize = 0.0;
    int m_orientation = -1;
    int m_state = eClosed;
    bool m_imperial = false;
    QString m_oldValue;
};
