#pragma once

#include <QString>
#include <QStringList>

class IUserPrompt;

// What a DXF export of some sheets under one name wrote, and which files of an earlier export
// under that name it left: an earlier run of more sheets leaves its higher-numbered files
// beside the new ones, where they are easily taken for part of this run. Nothing is deleted.
class DXFExportSummary
{
public:
    DXFExportSummary(const QString& fileName, int sheetCount);

    // The message for the user: the files written, then any left over.
    QString text() const;
    // Tells it: a note, or a warning when earlier files were left.
    void tell(IUserPrompt& prompt) const;

private:
    QStringList m_written;
    // Existing sheet files of the name that this export did not write, in sheet order.
    QStringList m_leftOver;
};
