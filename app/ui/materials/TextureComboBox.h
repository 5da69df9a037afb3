#pragma once

#include <QComboBox>
#include <QList>

// A combo box of material pictures ("None" first) whose last entry lets the user pick a colour,
// which becomes a new material with that colour as its texture. Colour materials that no combo
// box kept chosen are offered for removal when the last combo box goes.
class TextureComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TextureComboBox(QWidget* parent = nullptr);
    ~TextureComboBox() override;

    static int textureIconsWidth();
    static int textureIconsHeight();
    static void setTextureIconsWidth(int width);
    static void setTextureIconsHeight(int height);

    // Asks whether to remove the colour materials made here and not chosen; Cancel keeps them,
    // and one that a project uses is never removed. The list is emptied in every case.
    static void clearUnusedCustomColors();
    static const QList<int>& addedCustomColors() { return s_addedCustomColors; }

public slots:
    void changeTextureIconsWidth(int, int, int width);
    void onTextureChange(int index);

private:
    void refill();
    static bool isUsed(int materialId);

    static int s_TextureIconsWidth;
    static int s_TextureIconsHeight;
    static int s_openComboboxes;
    static QList<int> s_addedCustomColors;
};
