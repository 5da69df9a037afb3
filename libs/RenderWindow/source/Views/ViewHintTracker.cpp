/*
 * Turns one snapshot of a view's state into label and value rows, keeping no state between calls.
 * The view mode decides first: the two fitting modes yield three lines of instructions with empty
 * values, and otherwise a view with a camera yields two coordinates. Coordinates pass through
 * lengthText, which picks inches or a plain two-decimal number. Rows are appended in pairs, so the
 * label and value lists grow together and an index means the same row in both.
 */
#include "Views/ViewHintTracker.h"

#include "Utilities/FractionEntry.h"

#include <OgreStringConverter.h>

namespace render {

namespace {

void addRow(ViewHintTracker::Rows& rows, const std::string& label, const std::string& value)
{
    rows.labels.push_back(label);
    rows.values.push_back(value);
}

bool isOrthographic(View::ViewType type)
{
    // A range test, so it depends on the orthographic types lying together in the enum between
    // VT_BACK and VT_RIGHT.
    return type >= View::VT_BACK && type <= View::VT_RIGHT;
}

} // namespace

bool ViewHintTracker::shownFor(View::ViewType type, View::ViewMode mode)
{
    return isOrthographic(type) || mode == View::VM_ASSEMBLY_AUTOFIT || mode == View::VM_ASSEMBLY_AUTOADJUST;
}

void ViewHintTracker::append(const Input& input, Rows& rows)
{
    if (input.viewMode == View::VM_ASSEMBLY_AUTOFIT || input.viewMode == View::VM_ASSEMBLY_AUTOADJUST)
        appendHints(input, rows);
    else if (input.hasCamera)
        appendCoordinates(input, rows);
}

void ViewHintTracker::appendHints(const Input& input, Rows& rows)
{
    // Step 1 is the edge-picking step; any other value gives the texts for picking boundary faces.
    const bool edges = input.autoFitStep == 1;
    const bool fit = input.viewMode == View::VM_ASSEMBLY_AUTOFIT;
    if (edges)
        addRow(rows, fit ? "Click on edge(s) that you want to fit to boundary." : "Click on edge(s) that you want to fix.",
               "");
    else
        addRow(rows,
               fit ? "Click on the face(s) that you wish to use as a boundary."
                   : "Click on the face that you wish to use as a boundary.",
               "");
    addRow(rows, edges ? "Press Enter or click the right mouse button to confirm"
                       : "Press Enter or click the right mouse button to end the",
           "");
    addRow(rows, edges ? "or press Escape to cancel." : "boundary selection process or press Escape to cancel.", "");
}

void ViewHintTracker::appendCoordinates(const Input& input, Rows& rows)
{
    const Ogre::Vector3& p = input.pointer;
    // Defaults for the horizontal pair. An editor point replaces both, but the height rows below
    // still read the pointer's y directly.
    float a = p.x;
    float b = p.z;
    if (input.hasEditorPoint) {
        a = input.editorPoint.x;
        b = input.editorPoint.y;
        // An upright board shows its outline turned: its second dimension runs down the view.
        if (input.boardOrientation == 1) {
            // With a second dimension of 600 and an editor point of (100, 250), this gives a = 600
            // - 250 = 350 and b = 100.
            a = input.boardSecondDimension - input.editorPoint.y;
            b = input.editorPoint.x;
        }
    }
    if (input.viewMode == View::VM_BOARD_SURFACE) {
        static const char* const kAxes[3][2] = {{"Left", "Front"}, {"Front", "Bottom"}, {"Left", "Bottom"}};
        // The orientation indexes kAxes, so a value outside 0 to 2, such as the default -1, must
        // leave here; no row is added then.
        if (input.boardOrientation < 0 || input.boardOrientation > 2)
            return;
        addRow(rows, kAxes[input.boardOrientation][0], lengthText(a, input.imperial));
        addRow(rows, kAxes[input.boardOrientation][1], lengthText(b, input.imperial));
        return;
    }
    switch (input.viewType) {
    case View::VT_BACK:
    case View::VT_FRONT:
        addRow(rows, "Left", lengthText(a, input.imperial));
        addRow(rows, "Bottom", lengthText(p.y, input.imperial));
        break;
    case View::VT_TOP:
    case View::VT_BOTTOM:
        addRow(rows, "Left", lengthText(a, input.imperial));
        addRow(rows, "Back", lengthText(b, input.imperial));
        break;
    case View::VT_LEFT:
    case View::VT_RIGHT:
        addRow(rows, "Back", lengthText(b, input.imperial));
        addRow(rows, "Bottom", lengthText(p.y, input.imperial));
        break;
    default:
        break;
    }
}

std::string ViewHintTracker::lengthText(float value, bool imperial)
{
    return imperial ? Utilities::FractionEntry::imperialText(double(value)).toStdString() : toString(value);
}

std::string ViewHintTracker::toString(float value)
{
    std::string text = Ogre::StringConverter::toString(value, 2, 0, ' ', std::ios::fixed | std::ios::showpoint);
    const std::string::size_type point = text.find('.');
    if (point == std::string::npos)
        text += '.';
    // Counts the characters after the point, which is certain to exist by now. "3" has become "3."
    // and gets two zeros, "3.5" gets one, and "3.50" stays as it is.
    const std::size_t decimals = text.size() - text.find('.') - 1;
    if (decimals < 2)
        text.append(2 - decimals, '0');
    return text;
}

} // namespace render
