#pragma once

// What the window layouts need of the central main view form: how many 3D views it shows.
// The main view form implements it; the layout manager finds it among the window's widgets.
class IMainViewProject
{
public:
    virtual ~IMainViewProject() = default;
    virtual int numberOfViews() const = 0;
    // 1 to 4 views.
    virtual void setViewNum(int views) = 0;
};
