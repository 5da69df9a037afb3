#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"

#include <QPoint>
#include <QString>

#include <list>
#include <string>

class BaseDialog;

// What the typed-value popups of the 3D views share: a form shown in a frameless tool frame
// on the given parent, the project's units on its length boxes, and the warning that lists
// why the controller refused the popup's command.
class EditPopupForm : public CAbstractForm
{
    Q_OBJECT

public:
    // The frame owns the form; deleting the frame deletes the popup.
    BaseDialog* frame() const { return m_frame; }
    // Moves the frame to the point, shows it and gives it the keyboard focus.
    void showAt(const QPoint& point);

protected:
    explicit EditPopupForm(QWidget* parent);

    // Once the form's widgets are built: the form becomes the frame's content and lends it its title.
    void putIntoFrame();
    void hideFrame();
    // False without a current project; the boxes then keep what they have.
    static bool currentProjectIsImperial(bool& imperial);
    // The header, then one numbered line per message.
    static void warnRefused(const QString& header, const std::list<std::string>& messages);

    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }
    void LeaveNotVierifiedState() override {}

private:
    BaseDialog* m_frame;
};
