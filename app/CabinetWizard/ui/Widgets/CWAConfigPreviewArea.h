#pragma once

#include <QList>
#include <QScrollArea>

class FlowLayout;

namespace CabinetBuilder {

class CWAConfigPreviewWidget;

// The scrolling grid of model tiles: gives every tile a process-wide id, keeps one tile
// current, keeps the static tiles (the import tile) last, and deletes a model file when its
// tile's remove button is pressed.
class CWAConfigPreviewArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CWAConfigPreviewArea(QWidget* parent = nullptr);

    int addWidget(CWAConfigPreviewWidget* tile);
    int addStaticWidget(CWAConfigPreviewWidget* tile);
    CWAConfigPreviewWidget* getPreviewById(int id) const;
    int currentPreviewId() const;
    // The tiles in layout order.
    QList<CWAConfigPreviewWidget*> tiles() const;
    // True while a removal selects the next tile: that is no choice of the user's.
    bool selectingAfterRemoval() const { return m_selectingAfterRemoval; }

signals:
    void previewSelected(int id);
    void previewEntered(int id);
    // A model file could not be deleted; its tile stays.
    void removeFailed(const QString& path);

public slots:
    void onPreviewWidgetSelectionChanged(bool selected);
    void onRemove();

private:
    void onPreviewDoubleClicked();
    void moveStaticTilesLast();
    static void setSelectedQuietly(CWAConfigPreviewWidget* tile, bool selected);

    FlowLayout* m_layout;
    CWAConfigPreviewWidget* m_current = nullptr;
    QList<CWAConfigPreviewWidget*> m_staticTiles;
    bool m_selectingAfterRemoval = false;
};

} // namespace CabinetBuilder
