#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include "Vec3.h"

#include <QString>

#include <memory>

class ActionDetails;
class IEntity;

// Puts a deep copy of an item into the source item's container, moved by distance along a
// direction, numbered and named uniquely; the copy becomes current.
class CCloneObjectCommand : public ICommand
{
public:
    // Without a direction the copy stays on its source, numbered 1 and marked as an
    // unchanged clone; a negative number adds none.
    static CCloneObjectCommand* create(const ItemIdentifier& item, geometry::Vec3* direction, QString name,
                                       double distance, int number);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    explicit CCloneObjectCommand(const ItemIdentifier& item);

    void placeAndName(IEntity& copy) const;
    void prepareActionDetails(bool undo);

    geometry::Vec3 m_direction{0.0, 1.0, 0.0};
    double m_distance = 0.0;
    bool m_hasDirection = false;
    int m_number = 1;
    QString m_name;
    std::shared_ptr<ActionDetails> m_details;
    ItemIdentifier m_copyIdentifier;
    ItemIdentifier m_itemIdentifier;
    int m_copyId = -1;
};
