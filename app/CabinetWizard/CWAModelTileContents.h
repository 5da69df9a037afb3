#pragma once

#include "Utils/EditLimits.h"

#include <QImage>
#include <QString>

class ZipArchive;

namespace CabinetBuilder {

// What the selection screen's tile of a model archive shows: the caption and description of
// "meta_info.ini" and the picture of "preview.png". Both are outside input read at every
// opening of the wizard, so each is bounded before it is inflated or decoded: an entry past its
// bound, damaged, or a picture of more pixels than kMaxPreviewPixels leaves that part of the
// tile plain (the file name without description, the placeholder picture).
class CWAModelTileContents
{
public:
    static constexpr qint64 kMaxMetaInfoBytes = 64 * 1024;
    static constexpr qint64 kMaxPreviewBytes = 4 * 1024 * 1024;
    // A tile's picture is a preview like any other.
    static constexpr qint64 kMaxPreviewPixels = EditLimits::kMaxPreviewPixels;

    // Reads the contents of the open archive at path; the picture comes scaled to pictureSize.
    static CWAModelTileContents read(ZipArchive& archive, const QString& path, const QSize& pictureSize);

    QString caption;
    QString description;
    QImage picture; // null: the placeholder
};

} // namespace CabinetBuilder
