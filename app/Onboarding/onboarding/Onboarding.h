#pragma once

#include <QWidget>

#include <memory>

namespace Ui
{
class Onboarding;
}

// The start screen: the two ways into the workspace. It keeps no state; each choice runs its
// dialog and only announces the project to open.
class Onboarding : public QWidget
{
    Q_OBJECT
public:
    explicit Onboarding(QWidget* parent = nullptr);
    ~Onboarding() override;

public slots:
    void onStartNewProject();
    void onOpenProject();

signals:
    // newProject is true only for a project just created here.
    void openProjectRequest(int projectId, bool newProject);

private:
    std::unique_ptr<Ui::Onboarding> m_ui;
};
