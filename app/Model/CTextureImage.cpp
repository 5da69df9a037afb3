#include "Model/CTextureImage.h"

#include "Model/ITextureImagePolicy.h"
#include "Model/TexturePictureFile.h"
#include "Model/TextureThumbnailCache.h"

#include <QDebug>

namespace
{
// A file that is no readable picture, or declares more pixels than are ever decoded, gives none;
// the one warning of the attempt says why.
QImage readPicture(const QString& file)
{
    const QString refusal = file.isEmpty() ? QString() : TexturePictureFile::refusal(file);
    const QImage picture = file.isEmpty() || !refusal.isEmpty() ? QImage() : QImage(file);
    if (picture.isNull())
        qWarning().noquote() << "Can't find image on path: " + file + (refusal.isEmpty() ? "" : " (" + refusal + ")");
    return picture;
}

QImage scaledThumbnail(const QImage& picture)
{
    return picture.scaled(CTextureImage::kThumbnailSide, CTextureImage::kThumbnailSide, Qt::KeepAspectRatio,
                          Qt::FastTransformation);
}
}

ITextureImagePolicy* CTextureImage::s_policy = nullptr;

CTextureImage::CTextureImage(int id, const QString& path, const QString& hash, bool isColor, bool isStock,
                             const QImage& picture)
{
    init(id, path, hash, isColor, isStock, picture, true);
}

CTextureImage::CTextureImage(const QString& path) : m_path(path)
{
    initImageData();
}

CTextureImage::CTextureImage(const QColor& color) : m_isColor(true)
{
    if (s_policy)
        m_hash = s_policy->hash(color);
    initImageData();
}

CTextureImage::CTextureImage(const CTextureImage& other) : ITextureImage()
{
    *this = other;
}

CTextureImage& CTextureImage::operator=(const CTextureImage& other)
{
    if (this == &other)
        return *this;
    setId(other.getId());
    m_thumbnail = other.m_thumbnail;
    m_image = other.m_image;
    m_hash = other.m_hash;
    m_path = other.m_path;
    m_isStock = other.m_isStock;
    m_isColor = other.m_isColor;
    return *this;
}

CTextureImage::~CTextureImage() = default;

QImage CTextureImage::image(bool loaded)
{
    if (!loaded && m_image.isNull())
        initImageData();
    return m_image;
}

void CTextureImage::init(int id, const QString& path, const QString& hash, bool isColor, bool isStock,
                         const QImage& picture, bool lazy)
{
    m_path = path;
    m_hash = hash;
    m_isColor = isColor;
    m_isStock = isStock;
    m_image = picture;
    m_thumbnail = QImage();
    setId(id);
    if (lazy && picture.isNull())
        return;
    initImageData();
}

QImage CTextureImage::thumbnail() const
{
    if (!m_thumbnail.isNull())
        return m_thumbnail;
    if (m_image.isNull() && !m_isColor && getId() > 0)
        loadThumbnailOnly();
    else
        initImageData();
    return m_thumbnail;
}

// Lists show thumbnails of many stored pictures: the full picture stays unread until it is
// asked for, and a file decoded once in the run is not decoded again.
void CTextureImage::loadThumbnailOnly() const
{
    const QString file = realPath();
    // The hash names the picture's material in the views: a thumbnail found without one (or
    // none at all) is decoded again, else a second image of the file in the run, as a project
    // opened again makes, would draw its boards with no material.
    const TextureThumbnailCache::Thumbnail cached = TextureThumbnailCache::find(file);
    if (!cached.image.isNull() && (!m_hash.isEmpty() || !cached.hash.isEmpty() || !s_policy)) {
        m_thumbnail = cached.image;
        if (m_hash.isEmpty())
            m_hash = cached.hash;
        return;
    }
    const QImage picture = readPicture(file);
    if (picture.isNull())
        return;
    m_thumbnail = scaledThumbnail(picture);
    if (m_hash.isEmpty() && s_policy)
        m_hash = s_policy->hash(picture);
    TextureThumbnailCache::store(file, m_thumbnail, m_hash);
}

QString CTextureImage::hash() const { return m_hash; }
bool CTextureImage::isStockTexture() const { return m_isStock; }
bool CTextureImage::isColor() const { return m_isColor; }
QString CTextureImage::path() const { return m_path; }

QString CTextureImage::realPath() const
{
    if (getId() == 0)
        return m_path;
    return s_policy ? s_policy->realPath(m_path, m_isStock) : QString();
}

ITextureImage* CTextureImage::clone(bool, bool keepId) const
{
    auto* copy = new CTextureImage(*this);
    if (!keepId)
        copy->setId(-1);
    return copy;
}

void CTextureImage::setPolicy(ITextureImagePolicy* policy) { s_policy = policy; }
ITextureImagePolicy* CTextureImage::policy() { return s_policy; }

void CTextureImage::initImageData() const
{
    if (m_image.isNull() && m_isColor) {
        m_image = QImage(kColorSide, kColorSide, QImage::Format_ARGB32);
        m_image.fill(QColor(m_hash));
    } else if (m_image.isNull()) {
        m_image = readPicture(realPath());
    }
    if (m_image.isNull())
        return;
    m_thumbnail = scaledThumbnail(m_image);
    if (m_hash.isEmpty() && s_policy)
        m_hash = s_policy->hash(m_image);
}
