#pragma once

#include <memory>

namespace render {

// An editor the engine owns and the number of views using it.
template <class Editor>
struct OgreEditorPtr
{
    std::unique_ptr<Editor> editor;
    int useCount = 0;
};

} // namespace render
