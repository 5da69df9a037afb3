#pragma once

namespace render {

class IViewSelection;
class IViewTools;

// The selection and the tools the views reach. The selection is the engine's selection
// manager unless another was installed; tools are installed once at start-up. Null: the views
// go without, and a mode changes only the views themselves.
class ViewServices
{
public:
    static void install(IViewSelection* selection, IViewTools* tools);
    static IViewSelection* selection();
    static IViewTools* tools() { return msTools; }

private:
    friend class ViewServicesScope;
    static IViewSelection* msSelection;
    static IViewTools* msTools;
};

// Installs for its own life, then puts back what was there (tests).
class ViewServicesScope
{
public:
    ViewServicesScope(IViewSelection* selection, IViewTools* tools);
    ~ViewServicesScope();
    ViewServicesScope(const ViewServicesScope&) = delete;
    ViewServicesScope& operator=(const ViewServicesScope&) = delete;

private:
    IViewSelection* mSelection;
    IViewTools* mTools;
};

} // namespace render
