#pragma once

#include "Model/AttributeIdentifier.h"
#include "Model/eSpreadsheetType.h"
#include "commands/CActionInfo.h"

#include <QColor>
#include <QObject>

#include <list>
#include <map>
#include <string>

class CAbstractForm;
class DockWidget;
class HoleSpreadsheetDialog;
class QMainWindow;

// Owns the bottom dock of the main window and its spreadsheet pages (the general tree, the
// level table, the object table and the board details), one of which fills the dock at a time,
// and the hole sheet's window; swaps the level table and the board details as the user enters
// and leaves a board, and relays the pages' verification signals to the main window.
class SpreadsheetController : public QObject
{
    Q_OBJECT

public:
    explicit SpreadsheetController(QObject* parent);

    // Builds the dock at the window's bottom and the pages; the general page goes in.
    void initSpreadsheets(QMainWindow* window);
    // Puts the page into the dock and shows or hides the dock; a page that is already shown is
    // not reloaded. The holes type displays or closes the hole sheet's window.
    void showSpreadsheet(eSpreadsheetType type, bool show);
    eSpreadsheetType currentSpreadsheetType() const;
    // Null when no page of that type is a T.
    template <class T>
    T* getSpreadsheetForm(eSpreadsheetType type) const
    {
        const auto found = m_forms.find(type);
        return found == m_forms.end() ? nullptr : qobject_cast<T*>(found->second);
    }
    void setBoardColor(eSpreadsheetType type, const QColor& color);
    DockWidget* dock() const { return m_dock; }
    HoleSpreadsheetDialog* holeDialog() const { return m_holeDialog; }

signals:
    void enteredNotVerifiedState(std::list<std::string>& messages);
    void leftNotVerifiedState();
    void editHole(const AttributeIdentifier& holeID);

public slots:
    // Puts the board details in the level table's place inside a board, and back outside.
    void onModelChanged(const std::vector<CActionInfo>& records);
    void onHoleEditingFinished();
    void onEditHole(const AttributeIdentifier& holeID);

private:
    void addPage(eSpreadsheetType type, CAbstractForm* form);

    std::map<eSpreadsheetType, CAbstractForm*> m_forms;
    DockWidget* m_dock = nullptr;
    HoleSpreadsheetDialog* m_holeDialog = nullptr;
};
