#include "ui/widgets/TexturesCombobox.h"

#include "Model/CTextureImage.h"
#include "Persistence/MaterialPersistence.h"
#include "ui/widgets/private/IconDelegate.h"

namespace
{
constexpr int kIconSide = 66;

QIcon thumbnailIcon(const ITextureImage& texture)
{
    return QIcon(QPixmap::fromImage(texture.thumbnail()));
}
}

TexturesCombobox::TexturesCombobox(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(kIconSide, kIconSide));
    setItemDelegate(new IconDelegate(this));
}

TexturesCombobox::~TexturesCombobox() = default;

void TexturesCombobox::loadTextures()
{
    clear();
    EntityCollection<ITextureImage> textures;
    persistence::loadAllTextureImages(textures);
    loadTextures(textures);
}

void TexturesCombobox::loadTextures(const EntityCollection<ITextureImage>& textures)
{
    for (const ITextureImage* texture : textures.toStdVector()) {
        addItem(thumbnailIcon(*texture), QString(), texture->hash());
        keep(std::unique_ptr<ITextureImage>(texture->clone(true, true)));
    }
}

void TexturesCombobox::keep(std::unique_ptr<ITextureImage> texture)
{
    const QString hash = texture->hash();
    m_textures[hash] = std::move(texture);
}

QString TexturesCombobox::addNewTexture(const QColor& color)
{
    return addNewTexture(std::make_unique<CTextureImage>(color));
}

QString TexturesCombobox::addNewTexture(const QString& path)
{
    return addNewTexture(std::make_unique<CTextureImage>(path));
}

QString TexturesCombobox::addNewTexture(std::unique_ptr<ITextureImage> texture)
{
    const QString hash = texture->hash();
    if (indexForImage(hash) < 0) {
        insertItem(0, thumbnailIcon(*texture), QString(), hash);
        keep(std::move(texture));
    }
    return hash;
}

int TexturesCombobox::indexForImage(const QString& hash) const
{
    return findData(hash, Qt::UserRole, Qt::MatchExactly);
}

bool TexturesCombobox::setCurrentImage(const QString& hash)
{
    const int index = indexForImage(hash);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

ITextureImage* TexturesCombobox::currentImage() const
{
    if (currentIndex() < 0)
        return nullptr;
    const auto found = m_textures.find(currentData(Qt::UserRole).toString());
    return found == m_textures.end() ? nullptr : found->second.get();
}
