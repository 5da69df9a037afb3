#pragma once

#include "Model/CKindMixinCollection.h"
#include "Model/CNonslantedControlPoint.h"

// The pre-slant outline points of a slanting data; inserted without a parent.
class CNonslantedControlPointMixinCollection
    : public CKindMixinCollection<INonslantedControlPoint, CNonslantedControlPoint>
{
public:
    using CKindMixinCollection::CKindMixinCollection;

    int insertNonslantedControlPoint(CNonslantedControlPoint* point)
    {
        return m_collection.insert(std::unique_ptr<INonslantedControlPoint>(point), -1);
    }
    CNonslantedControlPoint* getNonslantedControlPointByNumber(int n, int& id) const
    {
        return elementByNumber(n, id);
    }
};
