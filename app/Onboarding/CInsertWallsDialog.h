#pragma once

#include "ui/help/CHelpDialog.h"
#include "Onboarding/WallItem.h"

#include <QList>

#include <memory>
#include <vector>

class CInsertWallsDialogDelegate;
class IWall;
class QGraphicsScene;

namespace Ui
{
class CInsertWallsDialogClass;
}

// The walls of a room in a table and on a small floor plan. A caller fills it with the room's
// saved walls, runs it and reads the walls back through the getters; it changes no model.
// Points are whole numbers within the room's width and depth; the plan draws a room of width or
// depth 0 as if it were 1.
class CInsertWallsDialog : public CHelpDialog
{
    Q_OBJECT
public:
    CInsertWallsDialog(int width, int depth, int height, QWidget* parent = nullptr);
    ~CInsertWallsDialog() override;

    void setSavedWalls(const std::vector<IWall*>& walls);

    int getWallsCount() const;
    // Empty texts and -1 for an index that is not below the count.
    QString getName(int index) const;
    QString getNotes(int index) const;
    int getStartWidth(int index) const;
    int getStartDepth(int index) const;
    int getEndWidth(int index) const;
    int getEndDepth(int index) const;
    // Owned by the dialog.
    const QList<WallItem*>& getWalls() const { return m_walls; }

public slots:
    void onAddWallButtonClicked();
    void onDeleteWallButtonClicked();
    void onWallsTableCellChanged(int row, int column);
    void onWallsTableItemSelectionChanged();
    void accept() override;

private:
    void setupTable();
    void drawPlan();
    void addRow(const WallItem& values);
    void drawWall(WallItem& wall);
    QPointF planPoint(int width, int depth) const;
    WallItem* wallWithId(int id) const;
    const WallItem* wallAt(int index) const;
    void removeWall(WallItem* wall);

    std::unique_ptr<Ui::CInsertWallsDialogClass> m_ui;
    QGraphicsScene* m_scene; // owned through the dialog
    int m_width;
    int m_depth;
    int m_height;
    int m_nextId = 0;
    QList<WallItem*> m_walls;
};
