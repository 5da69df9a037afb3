/*
 * Draws one rectangle with a centred text and tints it while it is selected. Pens and brushes are
 * looked up by type number in the control, which must therefore outlive the calls that style a
 * piece. The constructor styles the outline, setName adds the text, and Qt calls itemChange when
 * the selection changes.
 */
#include "BoardGraphicsItem.h"

#include "CuttingLayoutDrawingControl.h"

#include <QFont>
#include <QGraphicsColorizeEffect>
#include <QGraphicsSimpleTextItem>

namespace {

constexpr double kNameZ = -10.0;
constexpr int kNamePointSize = 24;
const QColor kSelectedTint(255, 0, 0);

} // namespace

BoardGraphicsItem::BoardGraphicsItem(CuttingLayoutDrawingControl* control, double x, double y,
                                     double width, double height, QGraphicsItem* parent)
    : QGraphicsRectItem(x, y, width, height, parent), m_control(control)
{
    setBrush(CuttingLayoutDrawingControl::eNormalBrush);
    setPen(CuttingLayoutDrawingControl::ePiecePen);
}

void BoardGraphicsItem::setName(const QString& name)
{
    // One font object for all names: each new one is matched against the system's fonts again.
    static const QFont font(QStringLiteral("Helvetica"), kNamePointSize);
    // The label is made once and reused by later calls; as a child item it is deleted with the
    // piece.
    if (!m_nameLabel) {
        m_nameLabel = new QGraphicsSimpleTextItem(this);
        m_nameLabel->setFont(font);
    }
    m_nameLabel->setText(name);
    setPen(CuttingLayoutDrawingControl::eLabelPen, m_nameLabel);
    // The negative z ranks the label among the piece's children only: it still paints over the
    // piece, but below children left at z 0.
    m_nameLabel->setZValue(kNameZ);
    const QRectF label = m_nameLabel->boundingRect();
    const QRectF piece = rect();
    // Half the spare room goes on either side: a 200 x 100 piece at (10, 20) with a 40 x 30 label
    // puts the label at (90, 55).
    m_nameLabel->setPos(piece.topLeft() + QPointF(piece.width() - label.width(), piece.height() - label.height()) / 2.0);
}

QString BoardGraphicsItem::name() const { return m_nameLabel ? m_nameLabel->text() : QString(); }

void BoardGraphicsItem::setSelectable(bool selectable) { setFlag(ItemIsSelectable, selectable); }

void BoardGraphicsItem::setPen(int penType) { QGraphicsRectItem::setPen(m_control->pen(penType)); }

void BoardGraphicsItem::setPen(int penType, QAbstractGraphicsShapeItem* shape) const
{
    shape->setPen(m_control->pen(penType));
}

void BoardGraphicsItem::setBrush(int brushType) { QGraphicsRectItem::setBrush(m_control->brush(brushType)); }

void BoardGraphicsItem::setBrush(int brushType, QAbstractGraphicsShapeItem* shape) const
{
    shape->setBrush(m_control->brush(brushType));
}

QVariant BoardGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt sends this change after the selection has switched, so value holds the new state. The
    // item owns its effect, and setting a null one deletes the tint.
    if (change == ItemSelectedHasChanged) {
        if (value.toBool()) {
            auto* tint = new QGraphicsColorizeEffect;
            tint->setColor(kSelectedTint);
            setGraphicsEffect(tint);
        } else {
            setGraphicsEffect(nullptr);
        }
    }
    return QGraphicsRectItem::itemChange(change, value);
}
