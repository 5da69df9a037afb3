/*
 * Reads and writes settings kept in a project's auxiliary data under fixed keys, and decides
 * whether saving should generate a preview. A stored choice comes first; without one the decision
 * depends on whether the project already has a preview image.
 */
#include "Model/DALUtils.h"

#include "Model/IProject.h"

namespace DALUtils {

// Stored values are found again by these texts, so changing one leaves values saved under the old
// text unread.
const QString kAutoGenerateProjectPreviewOnSaveDataKey = QStringLiteral("autoGenerateProjectPreviewOnSave");
const QString kProjectDimensionFontSize = QStringLiteral("dimensionFontSize");

std::optional<bool> isAutoGeneratePreviewOnSaveEnabled(IProject* project)
{
    if (!project)
        return std::nullopt;
    const QVariant value = project->getAuxiliaryData(kAutoGenerateProjectPreviewOnSaveDataKey);
    // The type must match exactly: a number or a text is not converted but counts as no choice
    // made.
    if (!value.isValid() || value.type() != QVariant::Bool)
        return std::nullopt;
    return value.toBool();
}

void enableAutoGeneratePreviewOnSave(IProject* project, bool enable)
{
    if (project)
        project->addAuxiliaryData(kAutoGenerateProjectPreviewOnSaveDataKey, QVariant(enable));
}

bool isAutoGeneratePreviewOnSaveAdvised(IProject* project)
{
    return project && project->getPreviewImage().isNull();
}

bool shouldAutoGeneratePreviewOnSave(IProject* project)
{
    // A stored false wins even when the project has no preview. A null project has neither a
    // choice nor advice, so the answer is false.
    return isAutoGeneratePreviewOnSaveEnabled(project).value_or(isAutoGeneratePreviewOnSaveAdvised(project));
}

QPixmap preparePreviewImage(const QPixmap& picture)
{
    if (picture.width() <= kPreviewImageMaxSize && picture.height() <= kPreviewImageMaxSize)
        return picture;
    // The longer side decides: 400 by 200 becomes 100 by 50.
    return picture.scaled(kPreviewImageMaxSize, kPreviewImageMaxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int getDimensionFontSize(IProject* project)
{
    if (!project)
        return kDefaultDimensionFontSize;
    const QVariant value = project->getAuxiliaryData(kProjectDimensionFontSize);
    bool ok = false;
    const int size = value.toInt(&ok);
    // Unlike the preview flag, any value that converts to an integer is accepted, with no check of
    // its range.
    return value.isValid() && ok ? size : kDefaultDimensionFontSize;
}

void setDimensionFontSize(IProject* project, int size)
{
    if (project)
        project->addAuxiliaryData(kProjectDimensionFontSize, QVariant(size));
}

} // namespace DALUtils
