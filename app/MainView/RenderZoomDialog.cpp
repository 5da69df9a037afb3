/*
 * Keeps the presets in one table that supplies both the dialog's radio buttons and, through
 * zoomText, the text of the button that opens it. The preset number is the button's id and the
 * dialog's result.
 */
#include "MainView/RenderZoomDialog.h"

#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

struct ZoomButton
{
    const char* objectName;
    int zoom;
    const char* text;
};

// The texts are only marked for translation here and translated by tr in zoomText, when the
// language is known. The context string has to match the class name, or tr finds no translation.
// Except for FitToArea, a preset added here also needs a factor in RenderViewWidget's table, or
// applyZoom rejects it as unknown.
constexpr ZoomButton kButtons[] = {
    {"btn100", RenderZoomDialog::Zoom100, QT_TRANSLATE_NOOP("RenderZoomDialog", "100%")},
    {"btn75", RenderZoomDialog::Zoom75, QT_TRANSLATE_NOOP("RenderZoomDialog", "75%")},
    {"btn50", RenderZoomDialog::Zoom50, QT_TRANSLATE_NOOP("RenderZoomDialog", "50%")},
    {"btn25", RenderZoomDialog::Zoom25, QT_TRANSLATE_NOOP("RenderZoomDialog", "25%")},
    {"btnFit", RenderZoomDialog::ScaleToFit, QT_TRANSLATE_NOOP("RenderZoomDialog", "Scale to fit")},
    {"btnArea", RenderZoomDialog::FitToArea, QT_TRANSLATE_NOOP("RenderZoomDialog", "Fit to area")},
};

} // namespace

QString RenderZoomDialog::zoomText(int zoom)
{
    for (const ZoomButton& entry : kButtons) {
        if (entry.zoom == zoom)
            return tr(entry.text);
    }
    return QString();
}

RenderZoomDialog::RenderZoomDialog(int current, QWidget* parent) : RenderPopupDialog(tr("Zoom"), parent)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    for (const ZoomButton& entry : kButtons) {
        auto* button = new QRadioButton(zoomText(entry.zoom), content);
        button->setObjectName(QString::fromLatin1(entry.objectName));
        column->addWidget(button);
        addButton(button, entry.zoom);
    }
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    finish(content, QString(), current);
}
