#pragma once

#include "ui/dialogs/BaseDialog.h"

#include "Model/AttributeIdentifier.h"

class HSForm;

// The modeless window of the hole sheet: it lists the holes of the model's current board and
// relays the sheet's request to edit a hole.
class HoleSpreadsheetDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit HoleSpreadsheetDialog(QWidget* parent);

    // Raises, reloads and shows the dialog; a dialog smaller than the sheet grows to it.
    void display();
    // Lists the current board's holes and titles the dialog by it; "Holes" without a board.
    void updateCurrentSource();
    HSForm* form() const { return m_form; }

signals:
    void editHole(const AttributeIdentifier& holeID);

private:
    HSForm* m_form;
};
