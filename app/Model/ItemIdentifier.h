#pragma once

#include "Model/eElementChangeSource.h"
#include "Model/eHierarchyLevelType.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

// Names a model item by value: the path of model ids from its assembly down and its type.
// Copies keep only the first itemCount ids, so copying a face or attribute into an
// ItemIdentifier yields the item itself.
class ItemIdentifier
{
public:
    enum IdentifierType
    {
        eItemIdentifier = 0,
        eFaceIdentifier = 1,
        eAttributeIdentifier = 2
    };

    ItemIdentifier();
    ItemIdentifier(int id, int itemType);
    ItemIdentifier(int id1, int id2, int itemType);
    ItemIdentifier(int id1, int id2, int id3, int itemType);
    // Keeps every id but has item count 0; only the project (no ids) is built this way.
    ItemIdentifier(int itemType, const std::vector<int>& itemIds);
    // So that (type, {}) names the project instead of reading {} as a type.
    ItemIdentifier(int itemType, std::initializer_list<int> itemIds);
    ItemIdentifier(const ItemIdentifier& other);
    explicit ItemIdentifier(const ItemIdentifier* other);
    ItemIdentifier& operator=(const ItemIdentifier& other);
    virtual ~ItemIdentifier();

    virtual IdentifierType getType() const;
    virtual operator QString() const;

    void setItemNumbers(int count, bool trim);
    void downgradeToItemIdentifier(const ItemIdentifier* source);

    ItemIdentifier parentContainerIdentifier() const;
    void convert2ParentIdent();
    void convertToBeContainerForLevel(int level);

    static eHierarchyLevelType getHierarchLevelFromId(const ItemIdentifier& identifier);
    static eHierarchyLevelType getHierarchLevelFromContainerId(const ItemIdentifier& identifier);
    static bool isBoardType(int itemType);
    static bool isContainerType(int itemType);

    bool operator==(const ItemIdentifier& other) const;
    bool operator!=(const ItemIdentifier& other) const;
    bool operator<(const ItemIdentifier& other) const;
    bool operator>(const ItemIdentifier& other) const;

    std::vector<int> ids;
    int type = eInvalidItem;
    int itemCount = 0;

protected:
    void keepIds(int count);
    void becomeProject();
};

// Item type -> (parent item type, ids the parent keeps; -1 = no parent).
using ParentChildMap = std::map<int, std::pair<int, int>>;
const ParentChildMap& elementSourceParentChildMap();

Q_DECLARE_METATYPE(ItemIdentifier)
