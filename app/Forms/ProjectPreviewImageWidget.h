#pragma once

#include <QGraphicsView>
#include <QPixmap>

class QGraphicsScene;
class QGraphicsWidget;
class QLabel;
class QMenu;
class QPushButton;

// The project's preview picture in the project panel: shown fitted into its area, loaded from
// a file, deleted or asked to be generated from the 3D view; it also holds the project's choice
// to regenerate the preview when saving.
class ProjectPreviewImageWidget : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ProjectPreviewImageWidget(QWidget* parent = nullptr);
    ~ProjectPreviewImageWidget() override;

    // Takes both without telling the listeners.
    void init(const QPixmap& picture, bool autoGenerateOnSave);
    void clear();
    bool hasPreviewImage() const;
    const QPixmap& getCurrentImage() const;
    bool isAutoGenerateOnSaveEnabled() const;
    void enableAutoGenerateOnSave(bool enable);
    void onPreviewImageChanged(const QPixmap& picture);
    // The options menu as it stands for the current picture; owned by the widget until the
    // next call.
    QMenu* optionsMenu();

    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    void onPreviewImageGenerated(const QPixmap& picture);

signals:
    void generatePreview();
    void autoGenerateOnSaveChanged(bool enabled);
    void previewPixmapChanged(const QPixmap& picture);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void onLoad();
    void onOptions();
    void onDeletePreview();
    void onAutoGeneratePreview();
    void onToggleAutoGenerationOnSave();

private:
    void updatePreview(const QPixmap& picture);

    QGraphicsScene* m_scene;
    QGraphicsWidget* m_container;
    QLabel* m_pictureLabel;
    QPushButton* m_optionsButton;
    QPushButton* m_loadButton;
    QMenu* m_menu = nullptr;
    QPixmap m_currentImage;
    bool m_autoGenerateOnSave = true;
};
