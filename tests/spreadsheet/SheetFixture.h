#pragma once

// A controller model with the fixture project and a scripted prompt, and a spreadsheet model
// of one kind whose rows the tests build as the form would.

#include "../commands/ControllerFixture.h"

#include "Model/SHFilter.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SHNotes.h"

#include <QString>

#include <memory>

class SheetFixture : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        sheet = std::make_unique<SHModel>();
        sheet->setSpreadsheetType(eLevelSpreadsheet);
    }

    void TearDown() override
    {
        sheet.reset();
        ControllerFixture::TearDown();
    }

    // A board row of the flat sheet with its name, width and notes.
    SHItem* boardRow(int id, const QString& name, double width, const QString& notes = "Notes")
    {
        SHItem* row = sheet->insertItem(ItemIdentifier(0, id, eBoardInAssembly));
        row->setName(name);
        row->setValue(SHCell::eWidthCell, width, false);
        row->notesCell()->setText(notes);
        return row;
    }

    SHFilter& filter() const { return *model()->getFilterByType(eLevelSpreadsheet); }

    std::unique_ptr<SHModel> sheet;
};
