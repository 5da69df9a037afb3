/*
 * Declares a screen that wraps a tile area and its select button, passing tile calls on to the
 * area and reporting choices through signals. Tiles are known by integer ids, with -1 meaning that
 * none is selected.
 */
#pragma once

#include <QWidget>

class QPushButton;

namespace CabinetBuilder {

class CWAConfigPreviewArea;
class CWAConfigPreviewWidget;

// The wizard's first screen: a tile per installed cabinet model and, last, the import tile.
class CWASelectionScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CWASelectionScreen(QWidget* parent = nullptr);

    int addWidget(CWAConfigPreviewWidget* tile);
    CWAConfigPreviewWidget* getPreviewById(int id) const;
    int currentPreviewId() const;
    int importTileId() const { return m_importTileId; }
    CWAConfigPreviewArea* area() const { return m_area; }
    QPushButton* selectButton() const { return m_btnSelect; }

signals:
    void previewSelected(int id);
    void importClicked();

public slots:
    void onPreviewSelected(int id);
    void onPreviewEntered(int id);
    void onSelectClicked();

private:
    CWAConfigPreviewArea* m_area;
    QPushButton* m_btnSelect;
    // Set once in the constructor, then compared with incoming ids to single out the import tile.
    int m_importTileId = -1;
};

} // namespace CabinetBuilder
