#pragma once

#include <QAbstractTableModel>
#include <QPixmap>

#include <vector>

class CDimensionDrawingMixinCollection;

// The saved dimension drawings of one container, one row each: check, preview, name and a
// delete cell. The rows are a snapshot of the collection, fetched at construction and on
// reload; a row's delete removes the drawing through an undoable command.
class DrawingsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum CheckMode
    {
        // Checking one row unchecks all others.
        Single = 0,
        Multiple = 1
    };
    struct Item
    {
        int id = -1;
        QPixmap preview;
        QString name;
        bool checked = false;
    };

    // Lists the drawings of the current hierarchy level's container.
    explicit DrawingsTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Deletes each row's drawing through the controller; the rows go whether or not it agrees.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A null collection leaves the table empty; every row starts unchecked.
    void reload(CDimensionDrawingMixinCollection* drawings);
    void fetchItems();
    void clear();

    const Item& getItem(int row) const { return m_items.at(static_cast<size_t>(row)); }
    const std::vector<Item>& getAllItems() const { return m_items; }
    // False, adding nothing, when a row of that name exists.
    bool addItem(const Item& item);
    void deleteItem(int row);

    bool isItemChecked(int row) const { return getItem(row).checked; }
    void setItemChecked(int row, bool checked);
    // Checks every row when not all are checked, unchecks every row when all are; nothing else.
    void setAllItemsChecked(bool checked);
    bool areAllItemsChecked() const;
    bool areAllItemsUnchecked() const { return m_checkedCount == 0; }
    CheckMode getCheckMode() const { return m_checkMode; }
    void setCheckMode(CheckMode mode);

signals:
    // Whether every row is now checked.
    void allCheckedToggled(bool allChecked);

private:
    void changeCheckedCount(int delta);
    void deleteDrawing(int id);

    std::vector<Item> m_items;
    quint64 m_checkedCount = 0;
    CDimensionDrawingMixinCollection* m_drawings = nullptr;
    CheckMode m_checkMode = Multiple;
};
