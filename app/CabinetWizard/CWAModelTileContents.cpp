#include "CabinetWizard/CWAModelTileContents.h"

#include "Model/TexturePictureFile.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "ZipArchive.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryFile>

namespace CabinetBuilder {

namespace {

const QString kMetaInfoEntry = QStringLiteral("meta_info.ini");
const QString kPreviewEntry = QStringLiteral("preview.png");

// An INI value with unquoted commas comes back as a list.
QString iniText(const QSettings& ini, const QString& key, const QString& fallback)
{
    const QVariant value = ini.value(key, fallback);
    return value.type() == QVariant::StringList ? value.toStringList().join(QStringLiteral(", ")) : value.toString();
}

// The entry within the bound, without the reader's closing zero byte; null when it is absent,
// damaged or past the bound.
QByteArray boundedEntry(ZipArchive& archive, const QString& name, qint64 bound, const QString& path)
{
    archive.setMaxEntrySize(bound);
    QByteArray bytes;
    int code = ZipArchive::Ok;
    if (!archive.extractFile(name, bytes, &code)) {
        qWarning().noquote() << "Cabinet wizard:" << name << "of" << path << "is damaged or too large ("
                             << ZipArchive::errorText(code) << "); the tile stays plain";
        return QByteArray();
    }
    bytes.chop(1);
    return bytes;
}

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// The picture scaled to size, decoded only when it is a PNG whose header declares a size within
// the bound. A reader left to pick the format by content would render an SVG or any other
// format the entry happens to hold, at a cost the bound does not see.
QImage boundedPicture(QByteArray bytes, const QSize& size, const QString& path)
{
    if (!bytes.startsWith(kPngSignature)) {
        qWarning().noquote() << "Cabinet wizard: the preview of" << path << "is not a PNG; the tile shows the placeholder";
        return QImage();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    const QSize declared = reader.size();
    const bool wide = TexturePictureFile::isWide(reader.imageFormat());
    if (!declared.isValid()
        || EditLimits::weightedPixels(declared.width(), declared.height(), wide) > CWAModelTileContents::kMaxPreviewPixels) {
        qWarning().noquote() << "Cabinet wizard: the preview of" << path << "declares" << declared.width() << "x"
                             << declared.height() << "pixels; the tile shows the placeholder";
        return QImage();
    }
    // The reader inflates whatever data follows the rows it needs.
    if (!persistence::pngDataHolds(bytes)) {
        qWarning().noquote() << "Cabinet wizard: the preview of" << path
                             << "holds other data than its header declares; the tile shows the placeholder";
        return QImage();
    }
    reader.setScaledSize(size);
    return reader.read();
}

} // namespace

CWAModelTileContents CWAModelTileContents::read(ZipArchive& archive, const QString& path, const QSize& pictureSize)
{
    CWAModelTileContents contents;
    contents.caption = QFileInfo(path).completeBaseName();
    QStringList entries;
    archive.listFiles(entries);
    const QByteArray meta =
        entries.contains(kMetaInfoEntry) ? boundedEntry(archive, kMetaInfoEntry, kMaxMetaInfoBytes, path) : QByteArray();
    QTemporaryFile file;
    if (!meta.isNull() && file.open()) {
        // The text ends at its first zero byte.
        file.write(meta.constData(), qstrlen(meta.constData()));
        file.close();
        const QSettings ini(file.fileName(), QSettings::IniFormat);
        contents.caption = iniText(ini, QStringLiteral("meta/cabinet_name"), contents.caption);
        contents.description = iniText(ini, QStringLiteral("meta/cabinet_description"), QString());
    }
    if (entries.contains(kPreviewEntry)) {
        const QByteArray picture = boundedEntry(archive, kPreviewEntry, kMaxPreviewBytes, path);
        if (!picture.isNull())
            contents.picture = boundedPicture(picture, pictureSize, path);
    }
    return contents;
}

} // namespace CabinetBuilder
