// The workspace window's settings, general information, photo render, report, export and help
// commands. The ready-made reports open the report preview after the save, the parts list report
// its wizard, the cut-list export its file after the save, the photo render its dialog on the
// last perspective view.

#include "Workspace/PV_V21.h"

#include "Workspace/HelpMenuLinks.h"
#include "Workspace/RenderSourceQuestion.h"
#include "Workspace/WorkspaceReports.h"

#include "MainView/MainViewProject.h"
#include "Reporting/edge_banding_report.h"
#include "Reporting/parts_list_report.h"
#include "Reporting/reports_predefined_configurations.h"
#include "Reporting/ui/ReportDialog.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Reporting/ui/report_type.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Shell/ApplicationSettings.h"
#include "commands/CController.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/general-information-dialog/GeneralInformationDialog.h"
#include "ui/photorender/PhotoRenderDialog.h"
#include "updater/SoftwareUpdater.h"

#include "Views/OgreView.h"

#include <QGuiApplication>
#include <QScreen>

namespace
{
IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}

WorkspaceReports reports()
{
    return WorkspaceReports(*GET_CONTROLLER(), prompt());
}

// A ready-made report runs straight into the preview, after the save it reads.
void runPredefinedReport(QWidget* parent, int reportType, reporting::reports_base& report,
                         const reporting::report_configuration& configuration, bool boardsOnly = false)
{
    if (reports().saveForReport())
        reporting::ReportVisualizerDialog::visualize_data(reportType, &report, parent, configuration, boardsOnly);
}

void runPredefinedPartsList(QWidget* parent, const reporting::report_configuration& configuration,
                            bool boardsOnly = false)
{
    reporting::parts_list_report report;
    runPredefinedReport(parent, reporting::parts_list_report_type, report, configuration, boardsOnly);
}

HelpMenuLinks helpLinks()
{
    return HelpMenuLinks(*ApplicationSettings::instance());
}
}

void PV_V21::onSetConfiguration(bool showStartupOption)
{
    GeneralInformationDialog dialog(showStartupOption, nullptr);
    dialog.exec();
}

void PV_V21::onSettings()
{
    SettingsDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        onAutoSaveChanged();
}

void PV_V21::showPhotoRender()
{
    OgreViewLayout* layout = m_mainViewProject ? m_mainViewProject->mainViewForm()->layout() : nullptr;
    render::OgreView* source = layout ? layout->getLastPerspective(false) : nullptr;
    if (!source) {
        if (!askToSwitchToPerspective(prompt()) || !layout)
            return;
        source = showPerspectiveSource(*layout);
        if (!source)
            return;
    }
    PhotoRenderDialog dialog(this, source, prompt());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    dialog.move((screen.right() - screen.left()) / 2 - (dialog.width()) / 2,
                (screen.bottom() - screen.top()) / 2 - (dialog.height()) / 2);
    dialog.exec();
}

render::OgreView* PV_V21::showPerspectiveSource(OgreViewLayout& layout)
{
    render::OgreView* source = layout.getView(render::View::VT_PERSPECTIVE, true, true);
    m_mainViewProject->mainViewForm()->setViewNum(1);
    if (source && source->viewType() != render::View::VT_PERSPECTIVE)
        source->setView(render::View::VT_PERSPECTIVE, true);
    return source;
}

void PV_V21::onPartsListReportTrigger()
{
    if (!reports().saveForReport())
        return;
    reporting::parts_list_report report;
    reporting::ReportDialog wizard(this);
    wizard.setReport(&report, reporting::parts_list_report_type);
    ModalDialogs::exec(wizard);
}

void PV_V21::onEdgeBandingReport()
{
    reporting::edge_banding_report report;
    runPredefinedReport(this, reporting::edge_banding_report_type, report,
                        reporting::edge_banding_report_configuration());
}

void PV_V21::onCutlistReportTrigger()
{
    // The list a shop cuts from: its parts, no rows of the containers that hold them.
    runPredefinedPartsList(this, reporting::cutlist_report_configuration(), true);
}

void PV_V21::onLocationReportTrigger()
{
    runPredefinedPartsList(this, reporting::location_report_configuration());
}

void PV_V21::onHoleLocationReportTrigger()
{
    runPredefinedPartsList(this, reporting::hole_location_report_configuration());
}

void PV_V21::onJoineryContourReportTrigger()
{
    runPredefinedPartsList(this, reporting::joinery_contour_report_configuration());
}

void PV_V21::onDuplicatesPartsListReportTrigger()
{
    runPredefinedPartsList(this, reporting::duplicates_parts_list_report_configuration());
}

void PV_V21::onCutListExport()
{
    if (!reports().prepareCutListExport())
        return;
    reporting::parts_list_report report;
    reporting::ReportDialog wizard(this);
    wizard.setReport(&report, reporting::parts_list_report_type);
    wizard.exportCutlistReport();
}

void PV_V21::onHelpQuickGuide()
{
    helpLinks().openQuickGuide();
}

void PV_V21::onHelpVideoGuide()
{
    helpLinks().openVideoGuide();
}

void PV_V21::onOpenManualWebPage()
{
    helpLinks().openManual();
}

void PV_V21::onRequestSupport()
{
    helpLinks().openSupportPage();
}

void PV_V21::onHelpContact()
{
    helpLinks().contactSupport();
}

void PV_V21::onHelpCheckForUpdate()
{
    SoftwareUpdater().checkUpdates(true);
}

void PV_V21::onHelpTutorial()
{
}
