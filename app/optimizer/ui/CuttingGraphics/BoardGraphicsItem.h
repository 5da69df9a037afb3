#pragma once

#include <QGraphicsRectItem>

class CuttingLayoutDrawingControl;
class QAbstractGraphicsShapeItem;
class QGraphicsSimpleTextItem;

// One piece of a drawn sheet: its outline, its centred name, and a red tint while selected.
// Data 0 holds the piece's ItemIdentifier, data 10 its part number.
class BoardGraphicsItem : public QGraphicsRectItem
{
public:
    static constexpr int kIdentifierKey = 0;
    static constexpr int kPartNumberKey = 10;

    BoardGraphicsItem(CuttingLayoutDrawingControl* control, double x, double y, double width,
                      double height, QGraphicsItem* parent = nullptr);

    void setName(const QString& name);
    // Empty until the first setName.
    QString name() const;
    void setSelectable(bool selectable);

    // Styles by the control's pen and brush types.
    void setPen(int penType);
    void setPen(int penType, QAbstractGraphicsShapeItem* shape) const;
    void setBrush(int brushType);
    void setBrush(int brushType, QAbstractGraphicsShapeItem* shape) const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    CuttingLayoutDrawingControl* m_control;
    QGraphicsSimpleTextItem* m_nameLabel = nullptr;
};
