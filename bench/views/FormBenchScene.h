#pragma once

// The 3D engine and a main view form of 800 x 600 showing one view, for the benchmarks that
// draw through the form; a project is handed to it with the records a loaded file sends.

#include "LargeProject.h"

#include "Engine/EngineSession.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/OgreForm.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CActionInfo.h"
#include "commands/CController.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class FormBenchScene
{
public:
    FormBenchScene()
    {
        if (!mSession.start(mDir.path() + "/ogre.log"))
            return;
        mController->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
        mController->newModel();
        mForm = std::make_unique<OgreForm>(nullptr, true);
        mForm->resize(800, 600);
        mForm->setViewNum(1);
        mForm->show();
        mReady = QTest::qWaitForWindowExposed(mForm.get());
    }

    ~FormBenchScene()
    {
        mController->newModel();
        mForm.reset();
        GraphicsHolder::m_instance.clear();
        mSession.stop();
    }

    FormBenchScene(const FormBenchScene&) = delete;
    FormBenchScene& operator=(const FormBenchScene&) = delete;

    // False when the engine did not start or the form was not shown.
    bool ready() const { return mReady; }
    OgreForm& form() const { return *mForm; }
    CController& controller() const { return *mController; }
    CModel& model() const { return *static_cast<CModel*>(mController->accessModel()); }

    // The project takes the place of the model's, announced in two steps: the reset that empties
    // the views, then the load that builds them.
    void replaceProject(CProject* project) const
    {
        mController->newModel();
        model().setCurrentProject(project);
        mController->emitModelChanged({CActionInfo(eModelReset)});
    }
    void announceLoad() const
    {
        mController->emitModelChanged({CActionInfo(eModelLoaded), CActionInfo(eAllItems), CActionInfo(eHierarchyLevel)});
    }
    // Both steps and the level record that a file opened ends with.
    void load(CProject* project) const
    {
        replaceProject(project);
        announceLoad();
        mController->emitModelChanged({CActionInfo(eHierarchyLevel)});
        QApplication::processEvents();
    }

private:
    QTemporaryDir mDir;
    render::EngineSession mSession;
    CController* mController = CController::getController();
    std::unique_ptr<OgreForm> mForm;
    bool mReady = false;
};
