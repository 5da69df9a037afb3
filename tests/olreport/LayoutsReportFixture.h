#pragma once

// The optimized layouts reports over a real project: oak lumber boards first, then birch ply
// boards, their materials stored through their commands in a real database; the material
// groups dialog is accepted and the report's own modal run handed to the test.

#include "../materialgroups/MaterialGroupsFixture.h"

#include "Model/CMaterial.h"
#include "Reporting/xml_configuration.h"
#include "optimizer/OptimizationResults.h"
#include "optimizer/ui/CuttingLayoutWidget.h"
#include "optimizer/ui/OTVTreeItem.h"
#include "optimizer/ui/OTVTreeModel.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/optimized-layouts-report/OptimizedLayoutsReportDialog.h"

#include "PdfTools.h"

#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

class LayoutsReport : public MaterialGroups
{
protected:
    void SetUp() override
    {
        MaterialGroups::SetUp();
        // Room for whole sheets.
        assembly->setDimensions({3000, 3000, 3000});
        reporting::xml_configuration* store = reporting::xml_configuration::get_instance();
        m_header = store->header_texts;
        m_footer = store->footer_texts;
        store->header_texts = QStringList{QStringLiteral("Page: %PAGE%"), QStringLiteral("Project: %PROJECT%"), QString()};
        store->footer_texts = QStringList{QString(), QStringLiteral("Footer %PAGE%"), QString()};
    }

    void TearDown() override
    {
        ModalDialogs::install(nullptr);
        reporting::xml_configuration* store = reporting::xml_configuration::get_instance();
        store->header_texts = m_header;
        store->footer_texts = m_footer;
        MaterialGroups::TearDown();
    }

    // A material in the project's units with one stock size of its own sides; its id.
    int stockMaterial(const QString& name, int type, double width, double length, double thickness)
    {
        auto* command = new AddNewMaterialCommand;
        command->m_name = name;
        command->m_type = type;
        command->m_opacity = 1.0;
        command->m_scaleX = 1.0;
        command->m_scaleY = 1.0;
        command->m_width = width;
        command->m_length = length;
        command->m_thickness = thickness;
        command->m_units = project->getUnits();
        command->m_grainDirection = 0;
        const CTextureImage image(picture(name.toLower() + ".png", Qt::darkYellow));
        command->setTextureImage(&image);
        std::vector<CActionInfo> announced;
        const auto connection = QObject::connect(controller, &IController::ModelChanged,
                                                 [&announced](const std::vector<CActionInfo>& r) { announced = r; });
        std::list<std::string> messages;
        EXPECT_TRUE(controller->executeCommand(command, &messages));
        QObject::disconnect(connection);
        return announced.empty() ? 0 : announced.front().getDetails()->getIdentifier()->ids.at(0);
    }

    CMaterial* modelMaterial(int id) const
    {
        EntityCollection<IMaterial>& all = model()->getTextures();
        int key = -1;
        for (int n = 0; IMaterial* material = all.getElemByNumber(n, key); ++n)
            if (material->getId() == id)
                return dynamic_cast<CMaterial*>(material);
        return nullptr;
    }

    // Oak lumber with two rails on a board each, then birch ply with a back panel that uses
    // half a sheet.
    void buildMetricProject()
    {
        oak = stockMaterial("Oak", 0, 100, 2000, 20);
        board("Rail A", oak, 1500, 90, 20);
        board("Rail B", oak, 1500, 90, 20);
        ply = stockMaterial("Birch ply", 1, 1220, 2440, 18);
        board("Back", ply, 1220, 1220, 18);
    }

    // Takes every modal run: the material groups dialog is accepted (or cancelled when told);
    // the report is shown and handed to the step.
    void answerModals(std::function<void(OptimizedLayoutsReportDialog&)> step, bool acceptGroups = true)
    {
        ModalDialogs::install([this, step, acceptGroups](QDialog& dialog) {
            if (dialog.findChild<MaterialOptimizationWidget*>()) {
                ++groupsDialogs;
                if (!acceptGroups)
                    return int(QDialog::Rejected);
                dialog.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                for (QPushButton* button : dialog.findChildren<QPushButton*>())
                    if (button->text() == QLatin1String("OK")) {
                        EXPECT_TRUE(button->isEnabled());
                        QTest::mouseClick(button, Qt::LeftButton);
                    }
                return dialog.result();
            }
            if (auto* report = qobject_cast<OptimizedLayoutsReportDialog*>(&dialog)) {
                report->show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(report));
                step(*report);
            }
            return int(QDialog::Rejected);
        });
    }

    int launch(std::function<void(OptimizedLayoutsReportDialog&)> step)
    {
        answerModals(std::move(step));
        return OptimizedLayoutsReportDialog::launch(nullptr);
    }

    static QStringList row(const QTableWidget& table, int r)
    {
        QStringList texts;
        for (int c = 0; c < table.columnCount(); ++c)
            texts << (table.item(r, c) ? table.item(r, c)->text() : QString());
        return texts;
    }

    static QString run(const QString& program, const QStringList& arguments) { return PdfTools::run(program, arguments); }
    static QString pdfInfo(const QString& file, const QString& key) { return PdfTools::info(file, key); }
    static QStringList pdfPages(const QString& file) { return PdfTools::pages(file); }

    // The part number the parts tree gives each board, by name (the tree adds the sizes).
    static std::map<QString, unsigned> treeNumbers(const CuttingLayoutWidget& widget)
    {
        std::map<QString, unsigned> numbers;
        for (const auto& entry : widget.getTreeModel()->itemsByIdentifier())
            numbers[entry.second->getName().section(QStringLiteral(" - ["), 0, 0)] = entry.second->getPartNumber();
        return numbers;
    }

    int oak = 0;
    int ply = 0;
    int groupsDialogs = 0;
    QTemporaryDir files;

private:
    QStringList m_header;
    QStringList m_footer;
};
