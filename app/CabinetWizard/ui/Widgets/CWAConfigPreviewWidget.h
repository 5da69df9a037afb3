#pragma once

#include "CabinetWizard/ui/Widgets/CWAImagePreviewWidget.h"

#include <QFrame>

class QLabel;

namespace CabinetBuilder {

// One tile of the model selection: a rounded preview picture, a caption under it, the
// description as tool tip, a shadow marking the selected tile and, for models the user may
// remove, a small remove button.
class CWAConfigPreviewWidget : public QFrame
{
    Q_OBJECT
public:
    using ImagePreviewWidget = CWAImagePreviewWidget;

    CWAConfigPreviewWidget(bool removable, const QString& caption, const QString& description,
                           QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    void setPixmap(const QString& path);
    QString caption() const;
    const QString& description() const { return m_description; }
    // Model texts are shown as they are, never as markup.
    void setDescription(const QString& description);
    void setRemovable(bool removable);
    void setId(int id) { m_id = id; }
    int id() const { return m_id; }
    void setConfigPath(const QString& path) { m_configPath = path; }
    const QString& configPath() const { return m_configPath; }
    bool selected() const;
    void setSelected(bool selected);
    ImagePreviewWidget* imagePart() const { return m_image; }

signals:
    void selectionChanged(bool selected);
    void doubleClicked();
    void removeConfiguration();

public slots:
    void showContextMenu(const QPoint& position);
    void revealFileConfiguration();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void repolish();

    ImagePreviewWidget* m_image;
    QLabel* m_caption;
    int m_id = -1;
    QString m_configPath;
    QString m_description;
};

} // namespace CabinetBuilder
