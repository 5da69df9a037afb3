#pragma once

#include <QWizardPage>

#include <memory>

namespace Ui
{
class CApplicationIntroSetupPageClass;
}

// The first page of a set-up wizard: what the wizard does, a language and a design choice, and
// optionally the "Show at startup" box, which sets whether the set-up dialog opens at the start
// (the configuration's flag, written with the configuration).
class CApplicationIntroSetupPage : public QWizardPage
{
    Q_OBJECT
public:
    CApplicationIntroSetupPage(bool showStartupOption, QWidget* parent = nullptr);
    ~CApplicationIntroSetupPage() override;

public slots:
    void onShowAtStartupChanged(int state);

private:
    std::unique_ptr<Ui::CApplicationIntroSetupPageClass> m_ui;
};
