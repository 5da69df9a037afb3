#pragma once

#include "MainView/IDimensionDialogs.h"

// The dimensioning tool's widgets for the main views: the tool bar of every view cell and the
// drawing dialogs the main view form opens. Installed while it lives.
class DimensioningWidgets final : public IDimensionDialogs
{
public:
    DimensioningWidgets();
    ~DimensioningWidgets() override;
    DimensioningWidgets(const DimensioningWidgets&) = delete;
    DimensioningWidgets& operator=(const DimensioningWidgets&) = delete;

    std::optional<QString> getDimName(int viewType, const QString& baseName, const QString& suffix,
                                      const QString& title, QWidget* parent) override;
    int drawingsCount(int viewType) override;
    std::optional<int> selectDrawing(int viewType, QWidget* parent) override;
    // The shop drawings dialog, run modally over no window.
    void runShopDrawings() override;
};
