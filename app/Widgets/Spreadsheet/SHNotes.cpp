#include "Widgets/Spreadsheet/SHNotes.h"

#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"

namespace {
constexpr int kTextCellType = 1000;
} // namespace

SHNotes::SHNotes(ISHItem* root, eHierarchyLevelType level) : ISHItem(root, level) {}

int SHNotes::type() const { return kTextCellType; }

int SHNotes::shType() const { return 2; }

void SHNotes::setNote(const QString& note)
{
    const bool whole = note.size() <= EditLimits::kMaxShownNoteLength;
    m_keptWhole = whole ? QString() : note;
    setEditable(whole);
    setText(TextLimit::shownText(note, EditLimits::kMaxShownNoteLength));
}

QString SHNotes::note() const { return m_keptWhole.isEmpty() ? text() : m_keptWhole; }
