/*
 * Holds the state of one tree row and its links to parent and children. Children are held by raw
 * pointer and deleted with their parent, so a pointer to a row is good only while its ancestors
 * live. The check marks are plain stored values here; passing them up or down the tree is left to
 * OTVTreeModel.
 */
#include "OTVTreeItem.h"

#include "Widgets/FractionSpinBox.h"

#include <cmath>

namespace {

constexpr double kZeroDimension = 0.0000001;
constexpr int kColumns = 5;

bool hasDimension(const geometry::Vec3& size)
{
    return std::abs(size.x) > kZeroDimension || std::abs(size.y) > kZeroDimension
           || std::abs(size.z) > kZeroDimension;
}

// Inches as the length fields write them, so that a size read off the tree types back as itself.
QString lengthText(double value, bool imperial)
{
    // QString::number writes six significant digits, so 1234.5678 reads as 1234.57.
    return imperial ? FractionSpinBox::s_DecimalToImperialFraction(value) : QString::number(value);
}

} // namespace

OTVTreeItem::OTVTreeItem(OTVTreeItem* parent) : m_parent(parent) {}

// The parent is stored but its list isn't touched: the row joins the tree through appendChild(),
// and until then row() gives -1 for it.
OTVTreeItem::OTVTreeItem(const QString& name, Qt::CheckState optimizeState, Qt::CheckState optimizedState,
                         const geometry::Vec3& dimensions, const ItemIdentifier& identifier, OTVTreeItem* parent,
                         bool imperial)
    : m_parent(parent), m_name(name), m_optimizeState(optimizeState), m_optimizedState(optimizedState),
      m_identifier(identifier)
{
    // A 600 x 300 x 18 board named Shelf shows as "Shelf - [600 x 300 x 18]". All four texts go
    // into one arg() call, so a name that itself contains "%1" is left as it is.
    if (hasDimension(dimensions))
        m_displayName = QStringLiteral("%1 - [%2 x %3 x %4]")
                            .arg(name, lengthText(dimensions.x, imperial), lengthText(dimensions.y, imperial),
                                 lengthText(dimensions.z, imperial));
}

OTVTreeItem::~OTVTreeItem()
{
    destroyChildren();
}

// Takes ownership of the child, which must not be in another row's list, since both would delete
// it.
void OTVTreeItem::appendChild(OTVTreeItem* child)
{
    child->m_parent = this;
    m_children.append(child);
}

OTVTreeItem* OTVTreeItem::child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int OTVTreeItem::childCount() const
{
    return m_children.size();
}

int OTVTreeItem::row() const
{
    // A linear search, so its cost grows with the number of siblings.
    return m_parent ? m_parent->m_children.indexOf(const_cast<OTVTreeItem*>(this)) : 0;
}

int OTVTreeItem::columnCount() const
{
    return kColumns;
}

OTVTreeItem* OTVTreeItem::parent() const
{
    return m_parent;
}

void OTVTreeItem::destroyChildren()
{
    qDeleteAll(m_children);
    // qDeleteAll leaves the pointers in the list; without the clear they would dangle and be
    // deleted again by the destructor.
    m_children.clear();
}

QString OTVTreeItem::getName() const
{
    return m_displayName.isEmpty() ? m_name : m_displayName;
}

void OTVTreeItem::setName(const QString& name)
{
    m_name = name;
}

Qt::CheckState OTVTreeItem::getOptimizeState() const
{
    return m_optimizeState;
}

void OTVTreeItem::setOptimizeState(Qt::CheckState state)
{
    m_optimizeState = state;
}

Qt::CheckState OTVTreeItem::getOptimizedState() const
{
    return m_optimizedState;
}

void OTVTreeItem::setOptimizedState(Qt::CheckState state)
{
    m_optimizedState = state;
}

ItemIdentifier OTVTreeItem::getLinkedItemIdentifier() const
{
    return m_identifier;
}

void OTVTreeItem::linkItemIdentifier(const ItemIdentifier& identifier)
{
    m_identifier = identifier;
}

bool OTVTreeItem::isBoard() const
{
    return ItemIdentifier::isBoardType(m_identifier.type);
}

const QString* OTVTreeItem::surfaceNames() const
{
    return m_surfaceNames;
}

void OTVTreeItem::setSurfaceNames(const QString& first, const QString& second)
{
    m_surfaceNames[0] = first;
    m_surfaceNames[1] = second;
}

int OTVTreeItem::getSurfaceIndex() const
{
    return m_surfaceIndex;
}

void OTVTreeItem::setSurfaceIndex(int index)
{
    // Whatever isn't 1 becomes 0, including the -1 of a combo box with no selection, so the index
    // fits the two-element name array.
    m_surfaceIndex = index == 1 ? 1 : 0;
}

unsigned OTVTreeItem::getPartNumber() const
{
    return m_partNumber;
}

void OTVTreeItem::setPartNumber(unsigned number)
{
    m_partNumber = number;
}

QColor OTVTreeItem::getBackgroundColor() const
{
    return m_background;
}

void OTVTreeItem::setBackgroundColor(const QColor& colour)
{
    m_background = colour;
}

QString OTVTreeItem::getToolTip() const
{
    return m_toolTip;
}

void OTVTreeItem::setToolTip(const QString& text)
{
    m_toolTip = text;
}
