/*
 * Gives controller tests a known starting point and text forms they can compare. SetUp points the
 * shared controller at a new model with the fixture project, and TearDown cuts listeners and
 * resets the verifier before it replaces the model again. dump() and sameState() turn whole-model
 * comparisons into readable differences, while recordBroadcasts() collects ModelChanged signals
 * through summary(). The controller outlives a single test, so what a test installs on it has to
 * be taken back here.
 */
#pragma once

// A fresh controller model holding the realistic fixture project, a scripted prompt, and
// listeners that are disconnected after each test.

#include "ScriptedPrompt.h"
#include "StateDump.h"
#include "../model/ProjectFixture.h"

#include "commands/ActionDetails.h"
#include "commands/CController.h"

#include "Model/CModel.h"

#include "Shell/Config.h"

#include <gtest/gtest.h>

#include <QMetaObject>

#include <sstream>
#include <string>
#include <vector>

// Source and, when there are details, action type and undo flag of every record.
inline std::string summary(const std::vector<CActionInfo>& records)
{
    std::string text;
    for (const CActionInfo& record : records) {
        text += std::to_string(record.getChangeSource());
        if (const ActionDetails* details = record.getDetails())
            text += std::string(":") + std::to_string(details->actionType) + (details->undo ? "u" : "");
        text += " ";
    }
    return text;
}

// Equal dumps, or the first line where they part.
inline ::testing::AssertionResult sameState(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::istringstream a(actual);
    std::istringstream e(expected);
    std::string lineA;
    std::string lineE;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreE = static_cast<bool>(std::getline(e, lineE));
        if (!moreA && !moreE)
            break;
        if (!moreA || !moreE || lineA != lineE)
            return ::testing::AssertionFailure() << "line " << line << ": \"" << (moreA ? lineA : "<end>")
                                                 << "\" instead of \"" << (moreE ? lineE : "<end>") << "\"";
    }
    // Reached when the texts differ but their lines do not, as with a missing final line break.
    return ::testing::AssertionFailure();
}

class ControllerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The configuration is created once and stays for later tests, so the setting below is
        // reset each time.
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config::m_Instance->m_containerAutoResize = false;
        controller = CController::getController();
        // The controller owns the prompt; the raw pointer lets tests read what it recorded.
        prompt = new ScriptedPrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        controller->newModel();
        ProjectFixture fixture;
        // The raw pointers are copied before release() gives the project away, and hold until the
        // model's project is replaced.
        project = fixture.project.get();
        assembly = fixture.assembly;
        side = fixture.side;
        door = fixture.door;
        model()->setCurrentProject(fixture.project.release());
    }

    void TearDown() override
    {
        // Cut before newModel(), since listeners may refer to locals of the test body, which are
        // already gone.
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
        // Back to the entities' own verification after a test's stand-in.
        controller->setVerifier(nullptr);
        controller->newModel();
    }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }
    std::string dump() const { return StateDump::of(*model()); }

    // Every broadcast, as record summaries.
    void recordBroadcasts()
    {
        connections.push_back(QObject::connect(controller, &IController::ModelChanged,
                                               [this](const std::vector<CActionInfo>& records) {
                                                   broadcasts.push_back(summary(records));
                                               }));
    }

    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    CProject* project = nullptr;
    CAssembly* assembly = nullptr;
    CBoard* side = nullptr;
    CDoor* door = nullptr;
    std::vector<QMetaObject::Connection> connections;
    std::vector<std::string> broadcasts;
};
