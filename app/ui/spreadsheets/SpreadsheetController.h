#pragma once

#include "Model/eSpreadsheetType.h"

#include <QColor>
#include <QObject>

#include <list>
#include <map>
#include <string>

class CAbstractForm;
class DockWidget;
class QMainWindow;

// Owns the bottom dock of the main window and its spreadsheet pages (the general tree, the
// level table and the object table), one of which fills the dock at a time; relays the pages'
// verification signals to the main window.
class SpreadsheetController : public QObject
{
    Q_OBJECT

public:
    explicit SpreadsheetController(QObject* parent);

    // Builds the dock at the window's bottom and the pages; the general page goes in.
    void initSpreadsheets(QMainWindow* window);
    // Puts the page into the dock and shows or hides the dock; a page that is already shown is
    // not reloaded. The board details and the holes come with a later version and say so.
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

signals:
    void enteredNotVerifiedState(std::list<std::string>& messages);
    void leftNotVerifiedState();

private:
    std::map<eSpreadsheetType, CAbstractForm*> m_forms;
    DockWidget* m_dock = nullptr;
};
