#pragma once

#include "Model/CControlPoint.h"
#include "Model/SelectableEntityCollection.h"

// The control points of a board outline. Unlike the other kinds it has no owner and sets no
// parent: the board does that when it loads or clones.
class CControlPointMixinCollection
{
public:
    int insertControlPoint(CControlPoint* point)
    {
        return m_controlPoints.insert(std::unique_ptr<IControlPoint>(point), -1);
    }

    // Deletes that very object (not an equal one) into the pending-deleted part.
    void deleteControlPoint(const IEntity* point)
    {
        for (const auto& entry : m_controlPoints.liveElements()) {
            if (entry.second.get() == point) {
                m_controlPoints.deleteElem(entry.first);
                return;
            }
        }
    }

    CControlPoint* getControlPointByID(int id) const
    {
        return dynamic_cast<CControlPoint*>(m_controlPoints.getElemByID(id));
    }

    CControlPoint* getControlPointByNumber(int n, int& id) const
    {
        return dynamic_cast<CControlPoint*>(m_controlPoints.getElemByNumber(n, id));
    }

    SelectableEntityCollection<IControlPoint>& controlPoints() { return m_controlPoints; }
    const SelectableEntityCollection<IControlPoint>& controlPoints() const { return m_controlPoints; }

protected:
    SelectableEntityCollection<IControlPoint> m_controlPoints;
};
