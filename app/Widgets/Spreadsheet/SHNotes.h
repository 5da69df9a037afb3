#pragma once

#include "Widgets/Spreadsheet/ISHItem.h"

// The text cell of a row's notes; ordered as a standard item. A note kept from an older version
// past the shown bound is shown in part and read-only, and kept whole for the row's command.
class SHNotes : public ISHItem
{
public:
    SHNotes(ISHItem* root, eHierarchyLevelType level);

    int type() const override;
    int shType() const override;

    void setNote(const QString& note);
    // The whole note: what the cell shows, or the note it shows in part.
    QString note() const;

private:
    QString m_keptWhole; // a note shown in part; empty while the cell shows its note whole
};
