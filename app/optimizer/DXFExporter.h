#pragma once

#include "Model/eUnits.h"

#include <QString>

#include <memory>

class OptimizationResults;

// Writes the cutting layouts of a run as DXF R12 drawings, one file per sheet: every piece
// (board or waste) and every hole of it as a closed polyline on layer "0", in the sheet's own
// length units, named in the header's $INSUNITS once they are set, nothing else. A shaped
// board is its own cut outline, a rectangular one its rectangle. dime writes reals with six
// significant digits, that is to 0.01 mm on a 2800 mm sheet.
class DXFExporter
{
public:
    DXFExporter();
    ~DXFExporter();

    // True when every sheet was written; no sheets write nothing and succeed. With several
    // sheets each file name gets "_sheet" and its number before the extension. A sheet that
    // fails leaves an earlier file of its name as it was and does not stop the others. A
    // coordinate that is not finite or beyond a float's range fails the whole export before
    // any file is written.
    bool process(const QString& fileName, const OptimizationResults& results);
    // The unit the layouts' lengths are in (the project's), written as the drawing's unit.
    void setUnits(eUnits units);
    // Why the latest process failed: the piece, sheet and value that cannot be written, or one
    // line for each sheet not written with the system's reason; empty when none failed.
    QString getLastError() const;
    // The file a sheet goes to: the name itself for sheet -1 (a run of one sheet), else the
    // name with "_sheet" and sheet + 1 before its extension; a name without an extension
    // gets ".dxf" in both cases.
    static QString sheetFileName(const QString& fileName, int sheet);

private:
    class DXFExporterImpl;
    std::unique_ptr<DXFExporterImpl> m_impl;
};
