/*
 * Builds a sheet item; a null root makes it its own root.
 */
#include "ui/holes/HoleSheet/IHSItem.h"

IHSItem::IHSItem(IHSItem* root, const AttributeIdentifier& hole, int itemType)
    : m_root(root ? root : this), m_hole(hole), m_type(itemType)
{
}
