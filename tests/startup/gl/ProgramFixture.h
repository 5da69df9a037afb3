#pragma once

// A test of the built program: a home folder of its own and the program processes it started
// there, killed at the end if they still run.

#include "ProgramDriver.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace program_test
{
class Program : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QProcess& start(const QStringList& arguments = {});
    static std::string consoleOf(const QProcess& process);
    QString dataFolder() const;
    QString databasePath() const;
    QString appLog() const { return logFile(QStringLiteral("app.log")); }
    QString logFile(const QString& name) const;
    // Closes the main window and answers Yes; the exit code, or -1 when the program did not end.
    int closeAndConfirm(QProcess& process, const QString& window);
    // In the open new-project dialog: a new customer through "+ New Customer", then the project's
    // name and room (height, width, depth, as typed), and Create.
    void fillNewProject(const QString& dialog, const QString& customer, const QString& name,
                        const std::array<QString, 3>& room);

    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> processes;
};
} // namespace program_test
