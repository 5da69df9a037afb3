#include "ImportExport/TextureTransfer.h"

#include "Materials/MaterialUtils.h"
#include "Model/CTextureImage.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Persistence/Mappers/TextureImageMapper.h"
#include "Persistence/MaterialPersistence.h"
#include "Utils/EditLimits.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("TextureTransfer", text); }

bool store(IDatabase& target, CTextureImage& image, bool withImage, int& newId, QString* written, QString& error)
{
    if (!persistence::insertTextureImage(target, image, withImage, written)) {
        error = tr("The texture record could not be stored.");
        return false;
    }
    newId = image.getId();
    return true;
}

} // namespace

bool TextureTransfer::isColorHash(const QString& hash)
{
    static const QRegularExpression colour("^#[0-9a-f]{6}$");
    return colour.match(hash).hasMatch();
}

// The stored picture format's own decoder refuses pictures that declare too many pixels a side;
// a material's picture is held to its own bound of pixels too.
bool TextureTransfer::decodePicture(const QByteArray& blob, QImage& picture)
{
    if (blob.isEmpty() || blob.size() > kMaxBlobBytes)
        return false;
    const QSize declared = persistence::storedImageSize(blob.left(persistence::kStoredSizeBytes));
    if (declared.isValid() && !EditLimits::holdsMaterialPicture(declared.width(), declared.height()))
        return false;
    picture = persistence::decodeImage(blob);
    return !picture.isNull();
}

QString TextureTransfer::importedHash(const dal::TextureImageRow& record)
{
    if (record.isColor)
        return isColorHash(record.hash) ? record.hash : QString();
    QImage picture;
    return decodePicture(record.image, picture) ? materialUtils::textureQuickHash(QPixmap::fromImage(picture))
                                                : QString();
}

QString TextureTransfer::cleanFileName(const QString& writtenPath)
{
    QString name = QFileInfo(QString(writtenPath).replace('\\', '/')).completeBaseName();
    name.remove(QRegularExpression("[^A-Za-z0-9 _.-]"));
    while (name.startsWith('.'))
        name.remove(0, 1);
    name = name.trimmed();
    return (name.isEmpty() ? QStringLiteral("texture") : name) + ".png";
}

bool TextureTransfer::importRecord(IDatabase& target, const dal::TextureImageRow& record, int& newId,
                                   QStringList& written, QString& error)
{
    CTextureImage image;
    if (record.isColor) {
        if (!isColorHash(record.hash)) {
            error = tr("A colour texture of the file is not valid.");
            return false;
        }
        image.init(0, record.hash, record.hash, true, false, QImage(), false);
        return store(target, image, false, newId, nullptr, error);
    }
    QImage picture;
    if (!decodePicture(record.image, picture)) {
        error = tr("A texture picture of the file cannot be read.");
        return false;
    }
    image.init(0, cleanFileName(record.path), materialUtils::textureQuickHash(QPixmap::fromImage(picture)), false,
               false, picture, false);
    QString file;
    const bool stored = store(target, image, false, newId, &file, error);
    if (!file.isEmpty())
        written << file;
    return stored;
}

bool TextureTransfer::exportRecord(IDatabase& target, const dal::TextureImageRow& record, int& newId,
                                   QString& error)
{
    CTextureImage image;
    persistence::applyRow(record, image);
    CTextureImage exported;
    exported.init(0, QFileInfo(record.path).fileName(), image.hash(), image.isColor(), image.isStockTexture(),
                  image.isColor() ? QImage() : image.image(false), false);
    if (!image.isColor() && exported.image(true).isNull())
        qWarning() << "The picture of the texture" << record.path << "cannot be read; exported without it";
    return store(target, exported, true, newId, nullptr, error);
}
