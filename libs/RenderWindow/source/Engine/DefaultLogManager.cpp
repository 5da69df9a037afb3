/*
 * Shows the render library's messages and questions as modal Qt boxes, so each call blocks until
 * the user answers.
 */
#include "Engine/DefaultLogManager.h"

#include <QMessageBox>
#include <QString>

namespace render {

namespace {

QMessageBox::Icon iconOf(LogManager::LogType type)
{
    switch (type) {
    case LogManager::LT_WARNING:
        return QMessageBox::Warning;
    case LogManager::LT_ERROR:
        return QMessageBox::Critical;
    default:
        return QMessageBox::Information;
    }
}

} // namespace

DefaultLogManager::DefaultLogManager(const std::string& name)
    : LogManager(name)
{
}

void DefaultLogManager::showMessage(LogType type, const std::string& title, const std::string& text)
{
    // With NoButton, Qt adds an OK button itself when the box opens.
    QMessageBox box(iconOf(type), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, nullptr,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}

bool DefaultLogManager::askQuestion(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, nullptr);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape or closing the box counts as Cancel, so only a deliberate OK returns true.
    return box.exec() == QMessageBox::Ok;
}

// Log text is dropped; a caller that wants to keep it has to supply its own sink.
void DefaultLogManager::logMessage(LogType, const std::string&)
{
}

} // namespace render
