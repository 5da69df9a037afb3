#pragma once

#include <type_traits>
#include <utility>

class IEntity;

// A non-owning, type-erased callable on an entity. Build it on the stack around any callable
// that takes an IEntity& and returns bool; the callable must outlive the visitor. A false
// result asks a collection walk to stop.
class EntityVisitor
{
public:
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, EntityVisitor>
                                       && std::is_invocable_r_v<bool, F&, IEntity&>>>
    EntityVisitor(F&& callable)
        : m_callable(const_cast<void*>(static_cast<const void*>(std::addressof(callable))))
        , m_invoke(&invokeCallable<std::remove_reference_t<F>>)
    {
    }

    bool operator()(IEntity& entity) const { return m_invoke(m_callable, entity); }

    template <class F>
    static bool invokeCallable(void* callable, IEntity& entity)
    {
        return (*static_cast<F*>(callable))(entity);
    }

private:
    void* m_callable;
    bool (*m_invoke)(void*, IEntity&);
};
