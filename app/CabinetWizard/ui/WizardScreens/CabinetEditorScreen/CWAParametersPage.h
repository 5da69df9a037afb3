#pragma once

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class FractionSpinBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QTableWidget;
class QTableWidgetItem;

namespace CabinetBuilder {

class Param;
class ParamGroup;

// The parameters of one group: check boxes for the on/off parameters and a table of number
// and selection parameters. Every change is written into the parameter; changes made
// elsewhere come back through the group and are shown without writing back.
class CWAParametersPage : public QWidget
{
    Q_OBJECT
public:
    // Item data roles of the value items and check box items.
    enum Role
    {
        NameRole = 257,
        OrderRole = 258,
        ParamRole = 260
    };

    explicit CWAParametersPage(QWidget* parent = nullptr);

    // Once per page.
    void setParameters(ParamGroup* group);
    // The centre of a check box row in the list's coordinates; (0, 0) for anything else.
    QPoint findParamPosition(Param* param) const;

    QListWidget* listWidget() const { return m_list; }
    QTableWidget* tableWidget() const { return m_table; }
    QTableWidgetItem* valueItem(const QString& name) const { return m_tableItems.value(name); }
    QListWidgetItem* listItem(const QString& name) const { return m_listItems.value(name); }
    QComboBox* comboBox(const QString& name) const { return m_comboBoxes.value(name); }

signals:
    void toggleBoardVisibility(const QString& boardName);
    // A value cell's length field opened; it refuses what it cannot hold while it is open.
    void cellEditorOpened(FractionSpinBox* editor);

public slots:
    void onTableCellClicked(const QModelIndex& index);
    void onTableCellChanged(int row, int column);
    // The value typed for the parameter was refused: the cell shows the value again and flashes.
    void onParamUndoValueSet(CabinetBuilder::Param* param);
    void onIncorrectCellFlashTimerTimeout();
    void onListItemChanged(QListWidgetItem* item);
    void onSelectionComboIndexChanged(int index);
    void onParameterUpdated(CabinetBuilder::Param* param, int dataRole);
    void onListItemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateTable();
    void addBooleanRow(Param* param);
    void addNumberRow(Param* param);
    void addSelectionRow(Param* param);
    int addNameCell(Param* param);
    void updateParameter(Param* param, int dataRole);
    void fitValueColumn();
    void fitHeights();

    ParamGroup* m_group = nullptr;
    QListWidget* m_list;
    QTableWidget* m_table;
    QHash<QString, QTableWidgetItem*> m_tableItems;
    QHash<QString, QListWidgetItem*> m_listItems;
    QHash<QString, QComboBox*> m_comboBoxes;
    QColor m_flashColor;
    QTimer m_flashTimer;
    QTableWidgetItem* m_flashingCell = nullptr;
};

} // namespace CabinetBuilder
