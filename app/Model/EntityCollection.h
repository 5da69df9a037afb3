#pragma once

#include "Model/EntityVisitor.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// The children of one kind that a container owns, keyed by model id. Beside the live
// elements it keeps those deleted since the last save, so that a delete can be undone and a
// save knows which rows to remove. A deleted element's id stays reserved until it leaves.
template <class T>
class EntityCollection
{
public:
    using Map = std::map<int, std::unique_ptr<T>>;

    EntityCollection() = default;
    EntityCollection(const EntityCollection&) = delete;
    EntityCollection& operator=(const EntityCollection&) = delete;

    EntityCollection& operator=(EntityCollection&& other)
    {
        if (this != &other) {
            clear();
            swap(other);
        }
        return *this;
    }

    virtual ~EntityCollection()
    {
        m_unsavedDeleted.clear();
        m_savedDeleted.clear();
        m_live.clear();
    }

    // Forgets every pending deletion too: a cleared collection is replaced, not saved.
    virtual void clear()
    {
        m_unsavedDeleted.clear();
        m_savedDeleted.clear();
        m_live.clear();
        m_discardedIds.clear();
        m_nextId = 0;
    }

    // Returns the model id given, or -1; a refused element is destroyed.
    virtual int insert(std::unique_ptr<T> element, int id)
    {
        if (!element)
            return -1;
        if (id < 0) {
            id = m_nextId;
            while (containsId(id))
                ++id;
        } else if (containsId(id)) {
            return -1;
        }
        // A saved row that comes back (undo of a delete inserts a copy with its database
        // id) must not be deleted by the next save.
        m_discardedIds.erase(std::remove(m_discardedIds.begin(), m_discardedIds.end(),
                                         element->getId()),
                             m_discardedIds.end());
        element->setModelId(id);
        m_live.emplace(id, std::move(element));
        m_nextId = std::max(m_nextId, id + 1);
        return id;
    }

    // The live element leaves the collection as it is (model id and parent untouched).
    virtual std::unique_ptr<T> extract(int id) { return extractFrom(m_live, id); }

    // Moves the live element to a deleted map, detached, keyed by the id it had.
    virtual void deleteElem(int id)
    {
        const auto found = m_live.find(id);
        if (found == m_live.end() || m_savedDeleted.count(id) || m_unsavedDeleted.count(id))
            return;
        std::unique_ptr<T> element = std::move(found->second);
        m_live.erase(found);
        element->setModelId(-1);
        element->setParent(nullptr);
        Map& deleted = element->getId() < 1 ? m_unsavedDeleted : m_savedDeleted;
        deleted.emplace(id, std::move(element));
    }

    bool containsId(int id) const
    {
        return m_live.count(id) || m_savedDeleted.count(id) || m_unsavedDeleted.count(id);
    }

    T* getElemByID(int id) const
    {
        const auto found = m_live.find(id);
        return found == m_live.end() ? nullptr : found->second.get();
    }

    // The n-th live element in ascending id order, with its id; null and -1 when out of range.
    T* getElemByNumber(int n, int& id) const
    {
        id = -1;
        if (n < 0 || n >= static_cast<int>(m_live.size()))
            return nullptr;
        auto it = std::next(m_live.begin(), n);
        id = it->first;
        return it->second.get();
    }

    // The id that should become current when this one goes: the one before, else the one after.
    int selectionAfterRemoval(int id) const
    {
        const auto found = m_live.find(id);
        if (found == m_live.end())
            return -1;
        if (found != m_live.begin())
            return std::prev(found)->first;
        const auto after = std::next(found);
        return after == m_live.end() ? -1 : after->first;
    }

    // Stops at the first false. The unsaved-deleted elements are never visited.
    bool forEach(const EntityVisitor& visitor, bool includeDeleted) const
    {
        const bool completed = doForEach(m_live, visitor);
        if (completed && includeDeleted)
            return doForEach(m_savedDeleted, visitor);
        return completed;
    }

    static bool doForEach(const Map& map, const EntityVisitor& visitor)
    {
        for (const auto& entry : map) {
            if (!visitor(*entry.second))
                return false;
        }
        return true;
    }

    std::vector<T*> toStdVector() const
    {
        std::vector<T*> elements;
        elements.reserve(m_live.size());
        for (const auto& entry : m_live)
            elements.push_back(entry.second.get());
        return elements;
    }

    int size() const { return static_cast<int>(m_live.size()); }
    int nextId() const { return m_nextId; }
    const Map& liveElements() const { return m_live; }
    const Map& savedDeletedElements() const { return m_savedDeleted; }
    const Map& unsavedDeletedElements() const { return m_unsavedDeleted; }

    std::unique_ptr<T> extractPendingDeletion(int id)
    {
        std::unique_ptr<T> element = extractFrom(m_savedDeleted, id);
        return element ? std::move(element) : extractFrom(m_unsavedDeleted, id);
    }

    // Destroys a pending-deleted element; a saved one leaves its database id behind so that
    // the next save still deletes its row.
    void discardPendingDeletion(int id)
    {
        const std::unique_ptr<T> element = extractPendingDeletion(id);
        if (element && element->getId() >= 1
            && std::find(m_discardedIds.begin(), m_discardedIds.end(), element->getId())
                   == m_discardedIds.end())
            m_discardedIds.push_back(element->getId());
    }

    // Database ids of saved elements that were discarded while pending deletion, in the order
    // discarded; their rows are due for deletion at the next save.
    const std::vector<int>& discardedDatabaseIds() const { return m_discardedIds; }
    void clearDiscardedDatabaseIds() { m_discardedIds.clear(); }

    // Takes over the rows another collection still owes the database, when a copy of an item
    // replaces the item (undo of a turn): otherwise those rows would never be deleted.
    void adoptDiscardedDatabaseIds(EntityCollection& other)
    {
        for (int id : other.m_discardedIds) {
            if (std::find(m_discardedIds.begin(), m_discardedIds.end(), id) == m_discardedIds.end())
                m_discardedIds.push_back(id);
        }
        other.m_discardedIds.clear();
    }

    // Destroys the saved pending-deleted elements once a save has deleted their rows.
    void clearSavedDeleted() { m_savedDeleted.clear(); }

    static std::unique_ptr<T> extractFrom(Map& map, int id)
    {
        const auto found = map.find(id);
        if (found == map.end())
            return nullptr;
        std::unique_ptr<T> element = std::move(found->second);
        map.erase(found);
        return element;
    }

    // Every live element, first key first, through the virtual extract.
    std::vector<std::unique_ptr<T>> extractAll()
    {
        std::vector<std::unique_ptr<T>> elements;
        while (!m_live.empty())
            elements.push_back(extract(m_live.begin()->first));
        if (m_savedDeleted.empty() && m_unsavedDeleted.empty())
            m_nextId = 0;
        return elements;
    }

    // The discarded ids go with the deleted maps: both are rows the next save must delete.
    void swap(EntityCollection& other)
    {
        swapElements(other);
        m_discardedIds.swap(other.m_discardedIds);
    }

    // Replaces the contents with deep copies of the source's live elements under the same ids;
    // throws std::runtime_error("EntityCollection clone failed") and stays unchanged when an
    // element cannot be cloned. The copies' parents are the caller's to set.
    void cloneCollection(const EntityCollection& source, bool keepIds)
    {
        if (this == &source)
            return;
        EntityCollection copy;
        for (const auto& entry : source.m_live) {
            std::unique_ptr<T> element(entry.second->clone(true, keepIds));
            if (!element)
                throw std::runtime_error("EntityCollection clone failed");
            element->setModelId(entry.first);
            copy.m_live.emplace(entry.first, std::move(element));
        }
        copy.m_nextId = source.m_nextId;
        swapElements(copy);
    }

private:
    void swapElements(EntityCollection& other)
    {
        m_live.swap(other.m_live);
        m_savedDeleted.swap(other.m_savedDeleted);
        m_unsavedDeleted.swap(other.m_unsavedDeleted);
        std::swap(m_nextId, other.m_nextId);
    }

    Map m_live;
    Map m_savedDeleted;
    Map m_unsavedDeleted;
    std::vector<int> m_discardedIds;
    int m_nextId = 0;
};
