#include "Model/TexturePictureFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace TexturePictureFile
{
QString refusal(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QCoreApplication::translate("TexturePictureFile", "the file does not exist");
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return QCoreApplication::translate("TexturePictureFile", "it is not a readable picture");
    if (size.width() > kMaxSide || size.height() > kMaxSide)
        return QCoreApplication::translate("TexturePictureFile",
                                           "it declares %1 x %2 pixels, more than %3 pixels a side")
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxSide);
    return QString();
}

QString newPictureRefusal(const QString& path)
{
    const QString found = refusal(path);
    if (!found.isEmpty())
        return found;
    QImageReader reader(path);
    const QSize size = reader.size();
    const bool wide = isWide(reader.imageFormat());
    if (EditLimits::holdsMaterialPicture(size.width(), size.height(), wide))
        return QString();
    if (wide)
        return QCoreApplication::translate("TexturePictureFile",
                                           "it has %1 x %2 pixels of 16 bits a channel, which count as %3, more than "
                                           "the %4 of the largest material picture")
            .arg(size.width())
            .arg(size.height())
            .arg(EditLimits::weightedPixels(size.width(), size.height(), true))
            .arg(EditLimits::kMaxMaterialPicturePixels);
    return QCoreApplication::translate("TexturePictureFile", "it has %1 x %2 pixels, more than the %3 of the largest "
                                                             "material picture")
        .arg(size.width())
        .arg(size.height())
        .arg(EditLimits::kMaxMaterialPicturePixels);
}

bool isWide(QImage::Format format)
{
    return format == QImage::Format_RGBA64 || format == QImage::Format_RGBX64
        || format == QImage::Format_RGBA64_Premultiplied || format == QImage::Format_Grayscale16;
}
}
