#pragma once

#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"
#include "Model/ITextureImage.h"

#include <QDialog>

#include <map>
#include <memory>

class EntryGuard;
class MaterialCommandBase;
class NumberSpinBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// The smaller material form: type, name, a texture from an existing material, a picture file or
// a colour, opacity and scales. It writes nothing; its opener reads the values and stores the
// material through a material command.
class CAddNewMaterialDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CAddNewMaterialDialog(QWidget* parent = nullptr);
    ~CAddNewMaterialDialog() override;

    // Shows the form over the command's values (editedId names the edited material, -1 for a
    // new one) and writes the accepted values back; true when accepted.
    static bool editMaterial(QWidget* parent, MaterialCommandBase& values, int editedId);

    void setMaterialName(const QString& name);
    QString getMaterialName() const;
    // Percent of transparency: 0 draws opaque.
    void setOpacity(int opacity);
    int getOpacity() const;
    void setScaleX(double scale);
    double getScaleX() const;
    void setScaleY(double scale);
    double getScaleY() const;
    // 0 Solid Lumber, 1 Sheet Goods, 2 Other, 3 Objects; 4 when no radio is on.
    void setTextureType(int type);
    int getTextureType() const;
    // The chosen texture's path: a material's, a picked file's; empty for "None" and colours.
    QString getTexturePath() const;
    // The chosen texture: a material's (keeping its database id) or one added here; null for
    // "None". Owned by the dialog.
    const ITextureImage* textureImage() const;
    void setTexturePathById(int materialId);
    void setTexturePath(const QString& path);

private:
    void setupUi();
    void populateTexturesComboBox();
    void onTextureChanged();
    void onTransparencyChanged(int value);
    void onAddTextureImage();
    void onAddColorTexture();
    void onOkButtonClicked();
    // Appends an entry for a texture made here and selects it.
    void appendTexture(std::unique_ptr<ITextureImage> image);
    const IMaterial* materialAt(int entry) const;

    QRadioButton* m_radios[4] = {};
    QLineEdit* m_materialNameLineEdit = nullptr;
    QComboBox* m_textureComboBox = nullptr;
    QPushButton* m_addTexturePushButton = nullptr;
    QPushButton* m_addColorTexBtn = nullptr;
    NumberSpinBox* m_transparencySpinBox = nullptr;
    QSlider* m_transparencySlider = nullptr;
    NumberSpinBox* m_scaleXSpnBx = nullptr;
    NumberSpinBox* m_scaleYSpnBx = nullptr;
    // Holds OK back while a field refuses what was typed.
    EntryGuard* m_entries = nullptr;
    QLabel* m_labelError = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    EntityCollection<IMaterial> m_materials;
    std::map<int, std::unique_ptr<ITextureImage>> m_addedTextures;
};
