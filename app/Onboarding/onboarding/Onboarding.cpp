#include "Onboarding/onboarding/Onboarding.h"

#include "ui_Onboarding.h"

#include "Utils/ResourceLoader.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Onboarding/onboarding/OpenProjectDialog.h"
#include "Onboarding/onboarding/ProjectInformationDialog.h"

Onboarding::Onboarding(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::Onboarding>())
{
    m_ui->setupUi(this);
    // A subclass paints its style-sheet background only when asked to.
    setAttribute(Qt::WA_StyledBackground, true);
    connect(m_ui->startNewProjectButton, &QPushButton::clicked, this, &Onboarding::onStartNewProject);
    connect(m_ui->openProjectButton, &QPushButton::clicked, this, &Onboarding::onOpenProject);
    utilities::ResourceLoader::loadAndApplyStylesheets(this, {QStringLiteral(":/styles/onboarding")});
}

Onboarding::~Onboarding() = default;

void Onboarding::onStartNewProject()
{
    ProjectInformationDialog dialog(ProjectInformationDialog::AddMode, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.isProjectCreated()) {
        emit openProjectRequest(dialog.getCreatedProjectID(), true);
        return;
    }
    // The dialog accepts even when the database refused the project.
    CController::getController()->prompt().warn(tr("Error"), tr("Failed to create a new project."));
}

void Onboarding::onOpenProject()
{
    OpenProjectDialog dialog;
    if (dialog.exec() == QDialog::Accepted)
        emit openProjectRequest(dialog.getSelectedProjectID(), false);
}
