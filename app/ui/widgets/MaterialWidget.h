#pragma once

#include <QWidget>

namespace BoardWidgets {
namespace Private {
class RecentMaterialListWidget;
} // namespace Private

// The choice of a board's material among the ones used recently, kept across sessions in the
// settings store; the owner's "Select Material" button opens the choice among all materials.
// The rows offer the project's own unit's stock first: a metric job starts on a metric sheet.
class MaterialWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialWidget(QWidget* parent = nullptr);

    // -1 while no row was checked, or after the checked row's material was deleted.
    int materialId() const;
    void setMaterialSelected(int materialId, bool select, bool announce);

signals:
    void materialChanged();

public slots:
    void onViewAllMaterialsClicked();

private:
    void onMaterialSelected(int materialId);
    // The stored list's rows, its oldest entry checked on top.
    void showRecent(const QList<QVariant>& recent);
    // The rows in the project's unit first (from the stored list, else the table's first
    // sheets in that unit), then the other recent ones; the top row checked.
    void showOwnUnitFirst(const QList<QVariant>& recent);

    Private::RecentMaterialListWidget* m_list = nullptr;
};
} // namespace BoardWidgets
