#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <memory>

class QPrinter;

// Edits the page header and footer that every printed report carries: three texts each (left,
// center, right), chosen from presets or typed, with a live preview of a page. Edits change
// the report settings store at once; Apply writes the store to the report settings file, any
// other way out puts the texts back as they were when the dialog opened.
class CustomizeTemplateDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit CustomizeTemplateDialog(QWidget* parent = nullptr);
    ~CustomizeTemplateDialog() override;

public slots:
    void onApply();
    void onCancel();
    void onZoomIn();
    void onZoomOut();
    // Paints the preview page: the header and footer alone, every marker replaced.
    void onPaintRequest(QPrinter* printer);
    void refresh();
    // Escape and the close button end here as Cancel does.
    void reject() override;

protected:
    // Return and Enter never close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Implementation;

    void setupUserInterface();

    std::unique_ptr<Implementation> m_impl;
};
