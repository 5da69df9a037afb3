#pragma once

// The clone and the copy of a container kind (assembly, hardware item, door, drawer): its own
// fields by the kind's copy, then its children when asked. A copy keeps its own database id
// unless it takes the source's. The kinds befriend it for their cloneChildrenFrom.
struct ContainerCopy
{
    template <class Kind>
    static Kind* clone(const Kind& source, bool deep, bool keepIds)
    {
        auto* copy = new Kind(source);
        copy->detachAsClone(keepIds);
        if (deep)
            copy->cloneChildrenFrom(source, keepIds);
        return copy;
    }

    template <class Kind>
    static void copy(Kind& target, const Kind* source, bool withChildren, bool keepIds)
    {
        if (!source || source == &target)
            return;
        const int ownId = target.getId();
        target = *source;
        if (!keepIds)
            target.setId(ownId);
        if (withChildren)
            target.cloneChildrenFrom(*source, keepIds);
    }
};
