#pragma once

#include "Views/OgreView.h"

namespace CabinetBuilder {

// The wizard preview's one perspective view: no context menu, and the view-dependent
// display limited to what a cabinet on its own needs.
class CWAOgreView : public render::OgreView
{
    Q_OBJECT

public:
    CWAOgreView(QWidget* parent, render::ViewLayout* layout, ViewType type, Ogre::SceneManager* sceneManager);

    void showViewDependentStuff(bool show) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showHoleOutlines(bool show);
    void updateEntityScales();
};

} // namespace CabinetBuilder
