#pragma once

#include "ui/help/CHelpDialog.h"

#include <QColor>

#include <memory>

class CAdvancedRenderSettingsDialog;
class IUserPrompt;
class OgreForm;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace render {
class OgreView;
class YafarayEngine;
class YafarayViewWidget;
} // namespace render

// The older photo render window: its settings beside an embedded render view, rendered with an
// engine of its own from the main view form's perspective view (or a default camera).
class CPhotoRender : public CHelpDialog
{
    Q_OBJECT

public:
    // The ray tracer values the advanced dialog edits.
    struct AdvancedValues
    {
        int antialiasing = 8;
        int antialiasingPasses = 3;
        int antialiasingIncrement = 1;
        float antialiasingThreshold = 0.05f;
        int filterType = 0;
        float filterSize = 0.75f;
        int maxRayDepth = 5;
    };

    // form may be null: there are no views then.
    CPhotoRender(QWidget* parent, OgreForm* form, IUserPrompt& prompt);
    ~CPhotoRender() override;

    void InitAdvancedSettings();
    void RestoreUserSettings();
    void RestoreDefaultSettings();

    render::YafarayViewWidget* renderView() const { return m_view; }
    float quality() const { return m_quality; }
    QColor backgroundColor() const { return m_backgroundColor; }

public slots:
    void accept() override;
    void doPhotoRender();
    void doRenderFinished();
    void onAdvancedSettingsClicked();
    void onChangeBackColorClicked();
    void onImageWidthSliderChanged(int width);
    void onImageHeightSliderChanged(int height);
    void onCheckBoxRatioChanged(int state);

signals:
    void setComboBoxViewIndex(const int& index);

private:
    void setupForm();
    void connectForm();
    void setControlsEnabled(bool enabled);
    render::OgreView* perspectiveView() const;
    // Asks what to render from without a perspective view; false when the dialog is to close.
    bool confirmDefaultView();
    void startRender(render::OgreView* perspective);
    static AdvancedValues readAdvanced();
    static void writeAdvanced(const AdvancedValues& values);

    OgreForm* m_form;
    IUserPrompt& m_prompt;
    std::unique_ptr<render::YafarayEngine> m_engine;
    render::YafarayViewWidget* m_view = nullptr;
    float m_quality = 0.25f;
    QColor m_backgroundColor;
    AdvancedValues m_defaults;
    AdvancedValues m_user;
    bool m_ignoreNextSizeChange = false;

    QFrame* m_frameView = nullptr;
    QGroupBox* m_parametersGroup = nullptr;
    QGroupBox* m_reflectionsGroup = nullptr;
    QGroupBox* m_imageGroup = nullptr;
    QSlider* m_qualitySlider = nullptr;
    QRadioButton* m_simplifiedLighting = nullptr;
    QRadioButton* m_fullLighting = nullptr;
    QRadioButton* m_simpleSettings = nullptr;
    QRadioButton* m_advancedSettings = nullptr;
    QPushButton* m_setAdvanced = nullptr;
    QSlider* m_solidLumber = nullptr;
    QSlider* m_sheetGoods = nullptr;
    QSlider* m_other = nullptr;
    QSlider* m_objects = nullptr;
    QSlider* m_imageWidth = nullptr;
    QLabel* m_imageWidthLabel = nullptr;
    QSlider* m_imageHeight = nullptr;
    QLabel* m_imageHeightLabel = nullptr;
    QCheckBox* m_keepAspectRatio = nullptr;
    QFrame* m_backColorView = nullptr;
    QPushButton* m_backColorButton = nullptr;
    QPushButton* m_render = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_close = nullptr;
};
