#pragma once

#include "PreviewPrompt.h"

#include "CDatabase.h"
#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/IModelEnvironment.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "commands/CController.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace preview_test {

// A real database holding one saved project, current in the controller's model: a cabinet with
// the parts "Side, left" (its notes a date, 12/31/2020) and "Shelf 12"", and the material
// "Birch ply" whose stock size the purchase list buys. Boxes and file names are scripted; every
// modal dialog runs the test's step instead of waiting.
class PreviewFixture : public ::testing::Test, public IModelEnvironment
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The model's units and materials, the material looked up by id as the export does.
    int currentUnits() const override;
    const IMaterial* getTexture(int materialId) const override;
    const EntityCollection<IMaterial>* materials() const override;

    // Saves the project anew in these units, with this many further parts.
    void buildProject(int units, int extraParts = 0);
    // Makes the project (owned from now on) current and saves it with the material "Birch ply".
    void saveProject(CProject* project, int units);
    // A board of 720 by width by 18 in the material "Birch ply".
    static CBoard* addBoard(CAssembly& cabinet, const std::string& name, const std::string& notes, double width);
    // The step gets each dialog run modally and answers for it.
    void onModal(std::function<int(QDialog&)> step);
    // Runs the preview of a configuration; the step gets the preview while it is shown.
    void preview(int reportType, reporting::reports_base& report, const reporting::report_configuration& config,
                 std::function<void(reporting::ReportVisualizerDialog&)> step);
    static void click(QWidget* button);
    // The page count and the page size line of pdfinfo.
    static QString pdfInfo(const QString& file, const QString& key);
    static QStringList pdfPages(const QString& file);
    // Every word of the file as pdftotext -bbox places it: page, box and text, a line each.
    static QString pdfWords(const QString& file);
    // The rows of a CSV file as Python's csv module reads them.
    static std::vector<QStringList> csvRows(const QString& file);
    QString path(const QString& name) const { return m_dir.filePath(name); }
    bool runSql(const QString& sql);

    QTemporaryDir m_dir;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    CController* m_controller = nullptr;
    PreviewPrompt* m_prompt = nullptr;
    int m_shown = 0;
};

} // namespace preview_test
