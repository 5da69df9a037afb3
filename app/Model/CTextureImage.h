#pragma once

#include "Model/ITextureImage.h"

#include <QColor>
#include <QMetaType>

class ITextureImagePolicy;

// A texture image value: equal when the hash texts are equal. Read from the database it is
// lazy: its file is read when a picture is first asked for.
class CTextureImage : public ITextureImage
{
public:
    static constexpr int kColorSide = 100;
    static constexpr int kThumbnailSide = 80;

    CTextureImage() = default;
    CTextureImage(int id, const QString& path, const QString& hash, bool isColor, bool isStock,
                  const QImage& picture);
    explicit CTextureImage(const QString& path);
    explicit CTextureImage(const QColor& color);
    CTextureImage(const CTextureImage& other);
    CTextureImage& operator=(const CTextureImage& other);
    ~CTextureImage() override;

    QImage image(bool loaded) override;
    void init(int id, const QString& path, const QString& hash, bool isColor, bool isStock, const QImage& picture,
              bool lazy) override;
    QImage thumbnail() const override;
    QString hash() const override;
    bool isStockTexture() const override;
    bool isColor() const override;
    QString path() const override;
    QString realPath() const override;
    using ITextureImage::clone;
    ITextureImage* clone(bool deep, bool keepId) const override;

    // Not owned; set once at start-up before the first texture image is built.
    static void setPolicy(ITextureImagePolicy* policy);
    static ITextureImagePolicy* policy();

    bool operator==(const CTextureImage& other) const { return m_hash == other.m_hash; }
    bool operator<(const CTextureImage& other) const { return m_hash < other.m_hash; }

private:
    // Loads the picture when it is null, then the thumbnail and a missing hash.
    void initImageData() const;
    void loadThumbnailOnly() const;

    mutable QImage m_image;
    mutable QImage m_thumbnail;
    mutable QString m_hash;
    QString m_path;
    bool m_isColor = false;
    bool m_isStock = false;

    static ITextureImagePolicy* s_policy;
};

Q_DECLARE_METATYPE(CTextureImage)
