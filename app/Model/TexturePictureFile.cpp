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
}
