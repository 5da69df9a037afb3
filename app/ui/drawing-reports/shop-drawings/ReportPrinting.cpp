/*
 * Sets up a printer from the form's page format and orientation for either a PDF export or a print
 * preview, with the caller's print function painting the pages in both cases. setupPaperFormats
 * must run first, since preparePrinter looks up the chosen size in the list it fills.
 */
#include "ui/drawing-reports/shop-drawings/ReportPrinting.h"

#include "Drawings/DrawingPages.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/shop-drawings/Ui_ReportPageSettings.h"
#include "Utils/WriteAccess.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolButton>

#include <algorithm>

namespace {

IUserPrompt& prompt() { return CController::getController()->prompt(); }

} // namespace

void ReportPrinting::setupPaperFormats()
{
    for (const auto& format : reporting::utilities::pageFormats()) {
        // Sizes and box entries are added in step, so the entry at index 3 uses m_pageSizes[3].
        m_pageSizes.push_back(format.size);
        m_form.pageFormatComboBox->addItem(format.text);
    }
    m_form.pageFormatComboBox->setCurrentText(QStringLiteral("Letter"));
}

void ReportPrinting::preparePrinter(QPrinter& printer) const
{
    // With nothing chosen the box reports -1, which becomes the first format. If the list is still
    // empty, at() throws.
    const int format = std::max(m_form.pageFormatComboBox->currentIndex(), 0);
    reporting::DrawingPages::setupPrinter(
        printer, m_pageSizes.at(static_cast<size_t>(format)),
        m_form.portraitOrientationButton->isChecked() ? QPrinter::Portrait : QPrinter::Landscape);
}

void ReportPrinting::save(const Print& print) const
{
    const QString file = prompt().saveFileName(QString(), QString(),
                                               QCoreApplication::translate("ReportPrinting", "PDF Files (*.pdf)"));
    // A blank name ends the save without a message.
    if (file.trimmed().isEmpty())
        return;
    QString reason;
    const bool saved =
        reporting::DrawingPages::savePdf(file, [this](QPrinter& printer) { preparePrinter(printer); }, print, reason);
    if (saved)
        prompt().inform(QStringLiteral("Save succeeded"), QStringLiteral("PDF file successfully saved"));
    else
        prompt().inform(QStringLiteral("Save failed"),
                        QStringLiteral("Failed to save the report as a PDF file.\nPlease make sure that the "
                                       "destination file is closed.\n")
                            + WriteAccess::failureText(file, reason));
}

void ReportPrinting::previewAndPrint(QWidget* parent, const Print& print) const
{
    // Declared before the preview so that it outlives the dialog, which keeps a pointer to it.
    QPrinter printer(QPrinter::ScreenResolution);
    preparePrinter(printer);
    reporting::DrawingPages::setPreviewPaper(
        printer, reporting::utilities::pageFormat(m_form.pageFormatComboBox->currentText()));
    QPrintPreviewDialog preview(&printer, parent);
    reporting::DrawingPages::stylePreview(preview);
    // Qt emits paintRequested whenever the preview has to generate its pages, so print can run
    // several times for one dialog and must be repeatable.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, print);
    ModalDialogs::exec(preview);
}
