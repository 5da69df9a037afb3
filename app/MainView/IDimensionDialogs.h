#pragma once

#include <QString>

#include <optional>

class QWidget;

// The dimensioning tool's dialogs that the main view form opens: the drawing's name, the
// choice of a stored drawing and the shop drawings. The tool installs them through
// DimensionDialogs at start-up; the form stops the program when they are missing.
class IDimensionDialogs
{
public:
    virtual ~IDimensionDialogs() = default;
    // The name entered, or none when the dialog is cancelled. The suffix follows the base
    // name in the proposed name; the title is the dialog's window title.
    virtual std::optional<QString> getDimName(int viewType, const QString& baseName, const QString& suffix,
                                              const QString& title, QWidget* parent) = 0;
    // The drawings of the current container, of every view type: the choice may list none.
    virtual int drawingsCount(int viewType) = 0;
    // The id of the drawing chosen, or none when the choice is cancelled.
    virtual std::optional<int> selectDrawing(int viewType, QWidget* parent) = 0;
    virtual void runShopDrawings() = 0;
};
