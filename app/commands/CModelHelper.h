#pragma once

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"

#include <string>
#include <vector>

namespace helpers {

// The collection base through which a container holds children of one kind.
template <class TChild>
struct ChildMixin;
template <>
struct ChildMixin<CAssembly> { using type = CAssemblyMixinCollection; };
template <>
struct ChildMixin<CBoard> { using type = CBoardMixinCollection; };
template <>
struct ChildMixin<CDoor> { using type = CDoorMixinCollection; };
template <>
struct ChildMixin<CDrawer> { using type = CDrawerMixinCollection; };
template <>
struct ChildMixin<CHardware> { using type = CHardwareMixinCollection; };

inline std::string notesOf(const CAssembly& item) { return item.getAssemblyNotes(); }
inline std::string notesOf(const CBoard& item) { return item.getBoardNotes(); }
inline std::string notesOf(const CDoor& item) { return item.getDoorNotes(); }
inline std::string notesOf(const CDrawer& item) { return item.getDrawerNotes(); }
inline std::string notesOf(const CHardware& item) { return item.getHardwareNotes(); }
inline void setNotesOf(CAssembly& item, const std::string& text) { item.setAssemblyNotes(text); }
inline void setNotesOf(CBoard& item, const std::string& text) { item.setBoardNotes(text); }
inline void setNotesOf(CDoor& item, const std::string& text) { item.setDoorNotes(text); }
inline void setNotesOf(CDrawer& item, const std::string& text) { item.setDrawerNotes(text); }
inline void setNotesOf(CHardware& item, const std::string& text) { item.setHardwareNotes(text); }

// Uniform access to the children of one kind in one kind of container. Stateless.
template <class TParent, class TChild, int ItemType>
class CModelHelper
{
public:
    using ParentType = TParent;
    using ChildType = TChild;
    static constexpr int itemType = ItemType;

    virtual ~CModelHelper() = default;

    virtual TChild* createObject() const { return new TChild; }

    virtual TChild* getCurrentObject(TParent& parent, int& id) const
    {
        return dynamic_cast<TChild*>(children(parent).getCurrentElem(id));
    }

    virtual void setCurrentObject(TParent& parent, int id) const { children(parent).setCurrentId(id); }

    virtual TChild* getObjectById(TParent& parent, int id) const
    {
        return dynamic_cast<TChild*>(children(parent).getElemByID(id));
    }

    // Takes ownership; returns the id used or -1 (the refused child is destroyed).
    virtual int insertObject(TParent& parent, TChild* child, int id) const
    {
        return EntityGraphOperations::insert(parent, child, id);
    }

    virtual void deleteObject(TParent& parent, int id) const { children(parent).deleteElem(id); }

    virtual bool removeFromDeleted(TParent& parent, int id) const
    {
        auto& collection = children(parent);
        const bool pending = collection.containsId(id) && !collection.getElemByID(id);
        collection.discardPendingDeletion(id);
        return pending;
    }

    // Puts a saved pending-deleted child back under its id, together with the deletions
    // still pending inside it; null when there is none.
    virtual TChild* restoreFromDeleted(TParent& parent, int id) const
    {
        if (!isFromDeleted(parent, id))
            return nullptr;
        auto element = children(parent).extractPendingDeletion(id);
        auto* child = dynamic_cast<TChild*>(element.get());
        if (!child)
            return nullptr;
        element.release();
        return insertObject(parent, child, id) >= 0 ? child : nullptr;
    }

    virtual bool isFromDeleted(TParent& parent, int id) const
    {
        return children(parent).savedDeletedElements().count(id) != 0;
    }

    virtual std::string name(const TChild& child) const { return child.getName(); }
    virtual std::string notes(const TChild& child) const { return notesOf(child); }
    virtual void setName(TChild& child, const std::string& text) const { child.setName(text); }
    virtual void setNotes(TChild& child, const std::string& text) const { setNotesOf(child, text); }
    virtual int getObjectsNum(TParent& parent) const { return children(parent).size(); }

    virtual TChild* getObjectByNum(TParent& parent, int position, int& id) const
    {
        return dynamic_cast<TChild*>(children(parent).getElemByNumber(position, id));
    }

    // The names of the live children but the one of that id, in id order, in one pass (the
    // walk by number costs a step per position before it).
    std::vector<std::string> namesBesides(TParent& parent, int ownId) const
    {
        std::vector<std::string> names;
        for (const auto& [id, element] : children(parent).liveElements())
            if (auto* child = dynamic_cast<TChild*>(element.get()); child && id != ownId)
                names.push_back(name(*child));
        return names;
    }

private:
    static auto& children(TParent& parent)
    {
        return static_cast<typename ChildMixin<TChild>::type&>(parent).collection();
    }
};

} // namespace helpers
