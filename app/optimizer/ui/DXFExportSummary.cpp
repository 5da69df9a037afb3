/*
 * Works out which sheet files an export wrote and which files with higher sheet numbers already
 * lie beside them, then words both for the user. The constructor makes the two lists, the written
 * one from the exporter's names alone without a look at the disk; text and tell only read them.
 */
#include "optimizer/ui/DXFExportSummary.h"

#include "commands/IUserPrompt.h"
#include "optimizer/DXFExporter.h"

#include <QCoreApplication>
#include <QFileInfo>

DXFExportSummary::DXFExportSummary(const QString& fileName, int sheetCount)
{
    // A run of one sheet keeps the name itself, as the exporter does.
    for (int sheet = 0; sheet < sheetCount; ++sheet)
        m_written << DXFExporter::sheetFileName(fileName, sheetCount == 1 ? -1 : sheet);
    // The search starts at the first number this export did not use and ends at the first gap:
    // after three sheets it tries 3, 4 and so on. A single sheet has the plain name, so numbered
    // files are looked for from 0.
    for (int sheet = sheetCount == 1 ? 0 : sheetCount;; ++sheet) {
        const QString earlier = DXFExporter::sheetFileName(fileName, sheet);
        if (!QFileInfo(earlier).isFile())
            break;
        m_leftOver << earlier;
    }
}

QString DXFExportSummary::text() const
{
    QString text = m_written.isEmpty()
                       ? QCoreApplication::translate("DXFExportSummary",
                                                     "There were no cutting layouts to export; no file was written.")
                       : QCoreApplication::translate("DXFExportSummary", "The cutting layouts were written to:\n%1")
                             .arg(m_written.join(QLatin1Char('\n')));
    if (!m_leftOver.isEmpty()) {
        text += QCoreApplication::translate("DXFExportSummary",
                                            "\n\nThese files of an earlier export under the same name were left as "
                                            "they were and are not part of this export:\n%1")
                    .arg(m_leftOver.join(QLatin1Char('\n')));
    }
    return text;
}

void DXFExportSummary::tell(IUserPrompt& prompt) const
{
    const QString title = QCoreApplication::translate("DXFExportSummary", "DXF export");
    if (m_leftOver.isEmpty())
        prompt.inform(title, text());
    else
        prompt.warn(title, text());
}
