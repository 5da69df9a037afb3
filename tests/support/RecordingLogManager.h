#pragma once

#include "Engine/LogManager.h"

#include <string>
#include <vector>

// What the engine told the user, kept by the test; the engine owns and deletes the sink, so
// the record lives apart from it.
struct MessageRecord
{
    struct Message
    {
        render::LogManager::LogType type;
        std::string title;
        std::string text;
    };

    std::vector<Message> shown;
    std::vector<Message> logged;
    // Questions asked and the answers to give, first to last; OK when none
    // is left.
    std::vector<Message> asked;
    std::vector<bool> answers;

    int countTitled(const std::string& title) const
    {
        int count = 0;
        for (const Message& message : shown)
            count += message.title == title ? 1 : 0;
        return count;
    }
};

// A sink that records in place of modal boxes, so that no test waits on one.
class RecordingLogManager : public render::LogManager
{
public:
    explicit RecordingLogManager(MessageRecord& record)
        : LogManager("RecordingLogManager")
        , mRecord(record)
    {
    }

    void showMessage(LogType type, const std::string& title, const std::string& text) override
    {
        mRecord.shown.push_back({type, title, text});
    }

    void logMessage(LogType type, const std::string& text) override
    {
        mRecord.logged.push_back({type, std::string(), text});
    }

    bool askQuestion(const std::string& title, const std::string& text) override
    {
        mRecord.asked.push_back({LT_WARNING, title, text});
        if (mRecord.answers.empty())
            return true;
        const bool answer = mRecord.answers.front();
        mRecord.answers.erase(mRecord.answers.begin());
        return answer;
    }

private:
    MessageRecord& mRecord;
};
