#pragma once

#include "View.h"

#include <map>
#include <string>
#include <utility>

namespace render {

class Object;
class OgreView;

// What a picture through a view changes in the scene it shares with the other views, given back
// when the scope ends, by any way out: whether each object hung in the view's scene is shown
// (boards, boxes, lines, handles, the room), and the view's type, mode and target.
class PictureScope
{
public:
    explicit PictureScope(OgreView& view);
    ~PictureScope();
    PictureScope(const PictureScope&) = delete;
    PictureScope& operator=(const PictureScope&) = delete;

private:
    // The view turned back as it was; then every object shows or hides as when the scope began.
    void turnBack() const;
    void showAsFound() const;

    // The kind and the name: a board that makes its meshes again for a picture keeps their names.
    using Key = std::pair<std::string, std::string>;

    OgreView& mView;
    View::ViewType mType;
    View::ViewMode mMode;
    Object* mTarget;
    std::map<Key, bool> mShown;
};

} // namespace render
