#pragma once

#include "Model/CMixinCollectionBase.h"
#include "Model/IDimensionDrawing.h"
#include "Model/SelectableEntityCollection.h"

#include <algorithm>
#include <vector>

// The dimension drawings of a container, and per 3D view (by view number) the drawing open
// in it and whether it is open read-only.
class CDimensionDrawingMixinCollection : public CMixinCollectionBase
{
public:
    explicit CDimensionDrawingMixinCollection(IEntity* owner) : CMixinCollectionBase(owner) {}

    int insertDimensionDrawing(IDimensionDrawing* drawing, int id)
    {
        if (drawing)
            drawing->setParent(m_owner);
        return m_drawings.insert(std::unique_ptr<IDimensionDrawing>(drawing), id);
    }
    IDimensionDrawing* getDimensionDrawingByID(int id) const { return m_drawings.getElemByID(id); }
    IDimensionDrawing* getDimensionDrawingByNumber(int n, int& id) const
    {
        return m_drawings.getElemByNumber(n, id);
    }

    SelectableEntityCollection<IDimensionDrawing>& dimensionDrawings() { return m_drawings; }
    const SelectableEntityCollection<IDimensionDrawing>& dimensionDrawings() const { return m_drawings; }

    // Whether any view has one of these drawings open.
    bool hasOpenDrawing() const
    {
        return std::any_of(openDrawingPerView.begin(), openDrawingPerView.end(), [](int id) { return id != -1; });
    }

    std::vector<int> openDrawingPerView = std::vector<int>(10, -1);
    std::vector<int> readOnlyPerView = std::vector<int>(10, 0);

protected:
    SelectableEntityCollection<IDimensionDrawing> m_drawings;
};
