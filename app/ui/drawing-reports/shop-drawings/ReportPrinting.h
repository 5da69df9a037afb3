#pragma once

#include <QPagedPaintDevice>

#include <functional>
#include <vector>

class QPrinter;
class QWidget;
class Ui_ReportPageSettings;

// Save as PDF and Preview & Print of the drawing reports, on the page format and orientation
// chosen in the form's page settings; print paints the pages.
class ReportPrinting
{
public:
    using Print = std::function<void(QPrinter*)>;

    explicit ReportPrinting(const Ui_ReportPageSettings& form) : m_form(form) {}

    // Fills the page format box, "Letter" chosen.
    void setupPaperFormats();
    // Asks for the file, writes the PDF and says whether it was saved.
    void save(const Print& print) const;
    void previewAndPrint(QWidget* parent, const Print& print) const;

private:
    void preparePrinter(QPrinter& printer) const;

    const Ui_ReportPageSettings& m_form;
    std::vector<QPagedPaintDevice::PageSize> m_pageSizes;
};
