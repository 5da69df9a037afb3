#pragma once

#include "Engine/OgreEditorPtr.h"

#include <map>

namespace render {

// Editors shared by the views that open them on one target: the first view creates the
// editor (Editor(Target*)), the last one to let go deletes it. Unknown targets are ignored.
template <class Target, class Editor>
class EditorMap
{
public:
    Editor* acquire(Target* target)
    {
        OgreEditorPtr<Editor>& entry = mEditors[target];
        if (!entry.editor)
            entry.editor = std::make_unique<Editor>(target);
        ++entry.useCount;
        return entry.editor.get();
    }

    void release(Target* target)
    {
        const auto found = mEditors.find(target);
        if (found == mEditors.end())
            return;
        if (--found->second.useCount <= 0)
            mEditors.erase(found);
    }

    Editor* find(Target* target) const
    {
        const auto found = mEditors.find(target);
        return found == mEditors.end() ? nullptr : found->second.editor.get();
    }

    int useCount(Target* target) const
    {
        const auto found = mEditors.find(target);
        return found == mEditors.end() ? 0 : found->second.useCount;
    }

    // Deletes every editor; their destructors still need the engine.
    void clear() { mEditors.clear(); }

private:
    std::map<Target*, OgreEditorPtr<Editor>> mEditors;
};

} // namespace render
