#pragma once

#include <functional>

class IDimensioningToolbar;
class QWidget;

// Where the view cells get their dimension tool bars from. Installed once at start-up by the
// dimensioning tool; until then every cell goes without one.
class DimensioningToolbarServices
{
public:
    // Builds a tool bar with the given parent; the parent owns it.
    using Creator = std::function<IDimensioningToolbar*(QWidget* parent)>;

    static void install(Creator creator);
    // Null when nothing is installed.
    static IDimensioningToolbar* create(QWidget* parent);
    static bool installed();

private:
    friend class DimensioningToolbarScope;
    static Creator& creator();
};

// Installs for its own life, then puts back what was there (tests).
class DimensioningToolbarScope
{
public:
    explicit DimensioningToolbarScope(DimensioningToolbarServices::Creator creator);
    ~DimensioningToolbarScope();
    DimensioningToolbarScope(const DimensioningToolbarScope&) = delete;
    DimensioningToolbarScope& operator=(const DimensioningToolbarScope&) = delete;

private:
    DimensioningToolbarServices::Creator mPrevious;
};
