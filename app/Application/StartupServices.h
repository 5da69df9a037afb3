#pragma once

#include <QString>

#include <functional>
#include <memory>

class IDatabasePrompt;
class IRenderEngine;
class IUserPrompt;

// What start-up asks of the world around it: the program's message boxes and engine, or a
// test's script. Nothing here is owned by start-up.
struct StartupServices
{
    IUserPrompt* prompt = nullptr;
    IDatabasePrompt* databasePrompt = nullptr;
    // Null, or a factory that gives null: start-up goes on without 3D views.
    std::function<std::unique_ptr<IRenderEngine>()> createEngine;
    // The prepared database and the migration archives; empty means "../share/plankvane"
    // beside the executable.
    QString resourcesDirectory;
    // The single-instance segment's key; empty means this user's application key.
    QString instanceKey;
};
