#pragma once

#include "ui/dialogs/BaseDialog.h"

class QAbstractButton;
class QButtonGroup;

// The form the view cell's pop-up choosers share: a rounded pop-up (a click outside closes it
// with 0) whose exclusive buttons close it at once with their id as the result.
class RenderPopupDialog : public BaseDialog
{
    Q_OBJECT

public:
    static constexpr const char* kHelpTopic = "photorendering.html";
    static constexpr int kCornerRadius = 10;

    RenderPopupDialog(const QString& title, QWidget* parent);

    QButtonGroup* buttonGroup() const { return m_group; }
    // The id of the checked button, 0 when none is.
    int checkedId() const;

protected:
    void addButton(QAbstractButton* button, int id);
    // Puts the content in with its style resource (empty for none), checks the button of the
    // value passed in (none when no button has that id) and takes the size hint.
    void finish(QWidget* content, const QString& style, int checked);

private:
    QButtonGroup* m_group;
};
