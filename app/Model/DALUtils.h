#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

class IProject;

// Helpers over a project's auxiliary data and its preview picture. A null project is allowed
// everywhere: it gives the defaults and stores nothing.
namespace DALUtils {

extern const QString kAutoGenerateProjectPreviewOnSaveDataKey;
extern const QString kProjectDimensionFontSize;

constexpr int kDefaultDimensionFontSize = 16;
// A stored preview fits this square.
constexpr int kPreviewImageMaxSize = 100;

// The choice stored with the project; absent when none was made or the value is no bool.
std::optional<bool> isAutoGeneratePreviewOnSaveEnabled(IProject* project);
void enableAutoGeneratePreviewOnSave(IProject* project, bool enable);
// A project without a preview is advised to get one.
bool isAutoGeneratePreviewOnSaveAdvised(IProject* project);
bool shouldAutoGeneratePreviewOnSave(IProject* project);
// Scaled down (smoothly, keeping its aspect ratio) to fit the stored size; a smaller picture
// comes back unchanged.
QPixmap preparePreviewImage(const QPixmap& picture);
int getDimensionFontSize(IProject* project);
void setDimensionFontSize(IProject* project, int size);

} // namespace DALUtils
