#pragma once

#include <QString>

#include <memory>

class OptimizationResults;

// Writes the cutting layouts of a run as DXF R12 drawings, one file per sheet: every piece
// (board or waste) and every hole of it as a closed polyline on layer "0", in the sheet's own
// length units, nothing else. dime writes reals with six significant digits, that is to
// 0.01 mm on a 2800 mm sheet.
class DXFExporter
{
public:
    DXFExporter();
    ~DXFExporter();

    // True when every sheet was written; no sheets write nothing and succeed. With several
    // sheets each file name gets "_sheet" and its number before the extension. A sheet that
    // fails leaves an earlier file of its name as it was and does not stop the others.
    bool process(const QString& fileName, const OptimizationResults& results);
    // The failure of the last sheet that failed in the latest process; empty when none did.
    QString getLastError() const;
    // The file a sheet goes to: the name itself for sheet -1 (a run of one sheet), else the
    // name with "_sheet" and sheet + 1 before its extension.
    static QString sheetFileName(const QString& fileName, int sheet);

private:
    class DXFExporterImpl;
    std::unique_ptr<DXFExporterImpl> m_impl;
};
