#pragma once

#include "View.h"

#include <OgreVector.h>

#include <string>
#include <vector>

namespace render {

// The two-column text block beside the pointer: what to click in the fitting tools, or the
// pointer's coordinates along the view's two axes. Labels on the left, values on the right;
// a hint row has an empty value.
class ViewHintTracker
{
public:
    struct Rows
    {
        std::vector<std::string> labels;
        std::vector<std::string> values;
    };

    // What the rows are made of. editorPoint is the outline editor's working point, if any.
    struct Input
    {
        View::ViewType viewType = View::VT_NONE;
        View::ViewMode viewMode = View::VM_NONE;
        int autoFitStep = 0;
        int boardOrientation = -1;
        float boardSecondDimension = 0.0f;
        bool hasCamera = false;
        Ogre::Vector3 pointer = Ogre::Vector3::ZERO;
        bool hasEditorPoint = false;
        Ogre::Vector2 editorPoint = Ogre::Vector2::ZERO;
        // Lengths in inches, as the view's dimension lines.
        bool imperial = false;
    };

    // Whether a view of this type and mode shows the block at all (when it is the current one).
    static bool shownFor(View::ViewType type, View::ViewMode mode);
    // Appends the rows for the input to those already there.
    static void append(const Input& input, Rows& rows);
    // Two decimals, the point always shown.
    static std::string toString(float value);
    // A length: inches as the length fields write them ("12 9/32"), else toString.
    static std::string lengthText(float value, bool imperial);

private:
    static void appendHints(const Input& input, Rows& rows);
    static void appendCoordinates(const Input& input, Rows& rows);
};

} // namespace render
