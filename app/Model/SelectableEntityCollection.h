#pragma once

#include "Model/EntityCollection.h"

// A collection with a current element: the newest insert becomes current, and removing the
// current one moves the selection to a neighbour.
template <class T>
class SelectableEntityCollection : public EntityCollection<T>
{
public:
    using Base = EntityCollection<T>;

    void clear() override
    {
        Base::clear();
        m_currentId = -1;
    }

    int insert(std::unique_ptr<T> element, int id) override
    {
        const int inserted = Base::insert(std::move(element), id);
        if (inserted >= 0)
            m_currentId = inserted;
        return inserted;
    }

    std::unique_ptr<T> extract(int id) override
    {
        moveSelectionFrom(id);
        return Base::extract(id);
    }

    void deleteElem(int id) override
    {
        moveSelectionFrom(id);
        Base::deleteElem(id);
    }

    // Writes the current id; null when it names no live element.
    T* getCurrentElem(int& id) const
    {
        id = m_currentId;
        return Base::getElemByID(m_currentId);
    }

    int getCurrentId() const { return m_currentId; }
    void setCurrentId(int id) { m_currentId = id; }

    // Takes over the other collection's contents; its last element becomes current.
    void adoptFrom(Base&& other)
    {
        Base::operator=(std::move(other));
        const auto& live = Base::liveElements();
        m_currentId = live.empty() ? -1 : live.rbegin()->first;
    }

private:
    void moveSelectionFrom(int id)
    {
        if (id == m_currentId)
            m_currentId = Base::selectionAfterRemoval(id);
    }

    int m_currentId = -1;
};
