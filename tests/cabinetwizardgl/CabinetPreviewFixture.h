#pragma once

// The workspace window with its views and a stored project open, the cabinet wizard opened
// through its command, and the means to read the wizard's 3D preview back: the render objects of
// its parts, where they land on the screen and the colours drawn there.

#include "EngineWorkspaceFixture.h"

#include "CabinetWizard/ui/CWAFrameWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWACabinetPreviewWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAEditorScreen.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAPreviewLayoutWidget.h"

#include <QImage>
#include <QPoint>

#include <functional>
#include <utility>
#include <vector>

namespace render {
class Board;
class OgreView;
} // namespace render

namespace cabinetwizardgl_test {

using Entries = std::vector<std::pair<QByteArray, QByteArray>>;

// A carcass of five boards ("leftSide", "rightSide", "bottom", "top", "shelf") of the width
// parameter (General), with a door ("door", board "doorPanel") standing apart on its right while
// the parameter "doors" (General) is above 0; a width above 3000 makes the transformation fail.
Entries carcassModel();
// The application's model folder beside the test program.
QString applicationModels();
// The largest colour distance between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b);
bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000);
// Colour distance: the sum of the three channel differences.
int distance(QRgb a, QRgb b);

class CabinetPreview : public EngineWorkspaceFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The model file (in the add-ons folder unless another is given) opened from its tile; its
    // first result shown.
    CabinetBuilder::CWAEditorScreen* open(const QString& fileName, const QString& folder = QString());
    QString writeArchive(const QString& name, const Entries& entries) const;

    CabinetBuilder::CWACabinetPreviewWidget& preview() const { return *editor->preview(); }
    CabinetBuilder::CWAPreviewLayoutWidget& layout() const { return *preview().previewLayout(); }
    render::OgreView& view() const;
    CProject* project() const { return controller->accessModel()->getCurrentProject(); }
    // The render board of the current result's part of that name (in the door's parts too).
    render::Board* part(const QString& name) const;
    // Where a world point lands in the view, in its widget's pixels.
    QPoint projected(const Ogre::Vector3& world) const;
    QPoint centreOf(const render::Board& board) const;
    // The view's picture as it is drawn now.
    QImage grab() const;
    static QImage grab(render::OgreView& view);
    QRgb colourOf(const QString& partName);
    // Lets the views draw what the last result left.
    void settle();
    // Opens the group's section, clicks the value cell, types the text and presses Return.
    void typeIntoCell(const QString& group, const QString& name, const QString& text);
    // The same, then waits for the run it causes to end.
    void typeAndRun(const QString& group, const QString& name, const QString& text);

    int projectId = -1;
    CabinetBuilder::CWAFrameWidget* wizard = nullptr;
    CabinetBuilder::CWAEditorScreen* editor = nullptr;
};

} // namespace cabinetwizardgl_test
