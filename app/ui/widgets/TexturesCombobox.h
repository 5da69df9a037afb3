#pragma once

#include "Model/EntityCollection.h"
#include "Model/ITextureImage.h"

#include <QComboBox>

#include <map>
#include <memory>

// The texture chooser of the material editor: one picture entry per texture hash, the stored
// textures and the ones added here. It owns the textures it offers; the material command
// copies the one chosen.
class TexturesCombobox : public QComboBox
{
    Q_OBJECT
public:
    explicit TexturesCombobox(QWidget* parent = nullptr);
    ~TexturesCombobox() override;

    // Every texture of the database, in the order of the images table.
    void loadTextures();
    void loadTextures(const EntityCollection<ITextureImage>& textures);
    // The new texture's hash; an entry at the top only when no entry has that hash yet.
    QString addNewTexture(const QColor& color);
    QString addNewTexture(const QString& path);
    int indexForImage(const QString& hash) const;
    // False, the selection unchanged, when no entry has the hash.
    bool setCurrentImage(const QString& hash);
    // The current entry's texture, owned by the combo box; null without one.
    ITextureImage* currentImage() const;

private:
    QString addNewTexture(std::unique_ptr<ITextureImage> texture);
    void keep(std::unique_ptr<ITextureImage> texture);

    std::map<QString, std::unique_ptr<ITextureImage>> m_textures;
};
