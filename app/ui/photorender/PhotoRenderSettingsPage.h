#pragma once

#include <QColor>
#include <QWidget>

class IUserPrompt;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class SwitchWidget;

namespace render {
class SettingsManager;
}

// The first page of the photo render dialog: quality, light mode, reflections, image size and
// background. It edits the engine's photo render settings in place (they apply to the next
// render) and writes their group when it goes; the light mode is written at every change.
class PhotoRenderSettingsPage : public QWidget
{
    Q_OBJECT

public:
    PhotoRenderSettingsPage(QWidget* parent, IUserPrompt& prompt);
    ~PhotoRenderSettingsPage() override;

    static QSize baseSize() { return QSize(272, 605); }

    int quality() const;
    int solidLumberAmount() const;
    int sheetsGoodsAmount() const;
    int objectsAmount() const;
    int othersAmount() const;
    QColor backgroundColor() const;
    bool useSimplifiedLighting() const { return m_useSimplifiedLighting; }

public slots:
    void setQuality(int value);
    void setSolidLumberAmount(int value);
    void setSheetsGoodsAmount(int value);
    void setObjectsAmount(int value);
    void setOthersAmount(int value);
    void setBackgroundColor(const QColor& colour);
    void setUseSimplifiedLighting(bool simplified);
    void onBackgroundColorClicked();

signals:
    void cancelled();
    void renderLaunched();
    void useSimplifiedLightingUpdated(bool simplified);

public:
    // What every showing of the page does: the state in which a render is started.
    void prepare();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    QSlider* addSlider(const char* objectName);
    QLabel* addLabel(const QString& text, const char* objectName, const char* accessibleName);
    void connectSliders();
    void selectStoredSize();

    render::SettingsManager* m_settings;
    bool m_useSimplifiedLighting = true;
    IUserPrompt& m_prompt;
    // The colour dialog opens on the colour last picked in it, white the first time.
    QColor m_lastPickedColour{Qt::white};
    QSlider* m_qualitySlider = nullptr;
    SwitchWidget* m_lightModeSwitcher = nullptr;
    QSlider* m_solidLumberSlider = nullptr;
    QSlider* m_sheetGoodsSlider = nullptr;
    QSlider* m_objectsSlider = nullptr;
    QSlider* m_othersSlider = nullptr;
    QComboBox* m_sizeComboBox = nullptr;
    QToolButton* m_backgroundColorIconButton = nullptr;
    QLabel* m_backgroundColorHEXLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_renderButton = nullptr;
};
