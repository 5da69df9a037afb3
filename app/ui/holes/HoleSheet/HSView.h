#pragma once

#include <QMenu>
#include <QPointer>
#include <QTableView>

class HSItem;
class HSModel;

// The table of the hole sheet: single cells, read only; its context menu offers the row
// actions, and a left-button release on an illegal hole asks to edit it.
class HSView : public QTableView
{
    Q_OBJECT
public:
    explicit HSView(QWidget* parent = nullptr);

    HSModel* castedModel() const;
    // Whether the current row's hole may not stand where it is.
    bool InvalideHoleSelected() const;
    bool hasIllegalHoles() const;
    QMenu* contextMenu() const { return m_menu; }

signals:
    void onItemSelectionChanged(HSItem* current, HSItem* previous);
    void onEditHole();
    void onCloneHole();
    void onCloneAndSpaceHole();
    void onDeleteHole();

public slots:
    void onExportAction();

protected:
    // Room for at least five rows, so that a board's first holes show without scrolling.
    QSize viewportSizeHint() const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    HSItem* rowAt(const QModelIndex& index) const;

    QPointer<QMenu> m_menu;
};
