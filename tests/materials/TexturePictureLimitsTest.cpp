// Picture files that are never decoded (no picture, too many pixels a side), and thumbnails of
// stored pictures kept for the run so that a list shown again decodes nothing.

#include "TextureFolders.h"

#include "Model/TexturePictureFile.h"
#include "Model/TextureThumbnailCache.h"

#include <QFile>
#include <QThread>

namespace
{
class PictureFiles : public TextureFolders
{
protected:
    void SetUp() override
    {
        TextureFolders::SetUp();
        TextureThumbnailCache::clear();
    }

    QString textFile(const QString& name) const
    {
        const QString path = QDir(userFolder()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture\n");
        return path;
    }
};

TEST_F(PictureFiles, RefusalsSayWhy)
{
    EXPECT_TRUE(TexturePictureFile::refusal(picture("fine.png", Qt::red)).isEmpty());
    EXPECT_EQ(TexturePictureFile::refusal(textFile("oak.png")), "it is not a readable picture");
    EXPECT_EQ(TexturePictureFile::refusal(picture("wide.png", Qt::red, {20000, 20})),
              QString("it declares 20000 x 20 pixels, more than %1 pixels a side").arg(TexturePictureFile::kMaxSide));
    EXPECT_EQ(TexturePictureFile::refusal(userFile("missing.png")), "the file does not exist");
}

// A picked picture is held to the pixels an exchange file takes, so that the user's own export
// comes back; a stored one of more is still read.
TEST_F(PictureFiles, APickedPictureIsHeldToTheMaterialPictureBound)
{
    const auto oneBitPicture = [&](const QString& name, QSize size) {
        QImage image(size, QImage::Format_Mono);
        image.fill(0);
        const QString path = userFile(name);
        EXPECT_TRUE(image.save(path));
        return path;
    };
    const int side = TexturePictureFile::kMaxSide;
    const long long bound = EditLimits::kMaxMaterialPicturePixels;
    const int within = int(bound / side);
    const QString atTheBound = oneBitPicture("bound.png", {side, within});
    const QString over = oneBitPicture("over.png", {side, within + 1});
    EXPECT_TRUE(TexturePictureFile::newPictureRefusal(atTheBound).isEmpty());
    EXPECT_EQ(TexturePictureFile::newPictureRefusal(over),
              QString("it has %1 x %2 pixels, more than the %3 of the largest material picture")
                  .arg(side)
                  .arg(within + 1)
                  .arg(bound));
    // Read at 16 bits a channel, a pixel counts twice, as an exchange file counts it.
    const auto wideImage = [&](const QString& name, QSize size) {
        QImage image(size, QImage::Format_Grayscale16);
        image.fill(0);
        const QString path = userFile(name);
        EXPECT_TRUE(image.save(path));
        return path;
    };
    EXPECT_TRUE(TexturePictureFile::newPictureRefusal(wideImage("wide-bound.png", {side, within / 2})).isEmpty());
    EXPECT_EQ(TexturePictureFile::newPictureRefusal(wideImage("wide-over.png", {side, within / 2 + 1})),
              QString("it has %1 x %2 pixels of 16 bits a channel, which count as %3, more than the %4 of the "
                      "largest material picture")
                  .arg(side)
                  .arg(within / 2 + 1)
                  .arg(2LL * side * (within / 2 + 1))
                  .arg(bound));
    EXPECT_EQ(TexturePictureFile::newPictureRefusal(userFile("missing.png")), "the file does not exist");
    EXPECT_TRUE(TexturePictureFile::refusal(over).isEmpty()) << "kept pictures are read as before";
}

TEST_F(PictureFiles, ATextureNeverDecodesAPictureOverTheLimit)
{
    CTextureImage wide(picture("wide.png", Qt::red, {TexturePictureFile::kMaxSide + 1, 2}));
    EXPECT_TRUE(wide.image(true).isNull());
    EXPECT_TRUE(wide.thumbnail().isNull());
    CTextureImage limit(picture("limit.png", Qt::red, {TexturePictureFile::kMaxSide, 2}));
    EXPECT_EQ(limit.image(true).width(), TexturePictureFile::kMaxSide);
}

TEST_F(PictureFiles, AStoredThumbnailIsDecodedOncePerRunAndTheFullPictureWaits)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(userFile("oak.png")));
    CTextureImage first(3, "oak.png", "7", false, false, QImage());
    EXPECT_EQ(first.thumbnail().size(), QSize(80, 40));
    EXPECT_TRUE(first.image(true).isNull()) << "only the thumbnail was asked for";

    // The file changes on disk: a later texture of it sees the new picture, not the kept one.
    image.fill(Qt::red);
    QThread::msleep(10);
    ASSERT_TRUE(image.save(userFile("oak.png"), "PNG", 0));
    CTextureImage changed(3, "oak.png", "7", false, false, QImage());
    EXPECT_EQ(changed.thumbnail().pixelColor(0, 0), QColor(Qt::red));

    QFile::remove(userFile("copy.png"));
    ASSERT_TRUE(QFile::copy(userFile("oak.png"), userFile("copy.png")));
    CTextureImage read(4, "copy.png", "8", false, false, QImage());
    ASSERT_FALSE(read.thumbnail().isNull());
    CTextureImage again(4, "copy.png", "8", false, false, QImage());
    EXPECT_EQ(again.thumbnail(), read.thumbnail()) << "the kept thumbnail";
    EXPECT_FALSE(again.image(false).isNull()) << "the full picture is read when asked for";
}

// The hash names the picture's material in the views: a second stored texture of a file whose
// thumbnail the run keeps, its hash not stored, gets the hash the first one made, not none.
TEST_F(PictureFiles, ATextureOfAFileDecodedBeforeHasItsHash)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(userFile("walnut.png")));
    CTextureImage first(5, "walnut.png", QString(), false, false, QImage());
    ASSERT_FALSE(first.thumbnail().isNull());
    ASSERT_FALSE(first.hash().isEmpty());
    CTextureImage second(5, "walnut.png", QString(), false, false, QImage());
    EXPECT_EQ(second.thumbnail(), first.thumbnail()) << "the kept thumbnail";
    EXPECT_EQ(second.hash(), first.hash());
}
}
