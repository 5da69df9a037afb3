#pragma once

#include <QDialog>
#include <QMap>

#include <string>
#include <vector>

class IDatabase;
class QPushButton;
class QTableWidget;

// A dialog over one cost table of the database (names with hourly costs): rows are added and
// deleted in the table, and OK writes every row and deletes the removed ones in one
// transaction. A failed save is rolled back and reported, and the dialog stays open.
class CostRecordSheet : public QDialog
{
    Q_OBJECT

public:
    struct Record
    {
        int id = 0;
        std::string name;
        double hourlyCost = 0.0;
    };

    struct Names
    {
        const char* form;
        const char* title;
        const char* table;
    };

    QTableWidget* table() const { return m_table; }
    QPushButton* newButton() const { return m_new; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    void loadData(QTableWidget* table);
    bool saveData();

public slots:
    void AddNewItem();
    void DeleteItem();
    bool onOK();

protected:
    CostRecordSheet(QWidget* parent, const Names& names);

    // Every record of the table, in the database's order.
    virtual bool readRecords(std::vector<Record>& records) = 0;
    virtual bool deleteRecord(IDatabase& database, int id) = 0;
    // Inserts a record with id 0, updates the one with its id otherwise.
    virtual bool saveRecord(IDatabase& database, const Record& record) = 0;

    // Called by the derived constructor, once its table is reachable.
    void load();

private:
    void buildForm(const Names& names);
    Record recordAt(int row) const;
    bool writeRows(IDatabase& database);

    QTableWidget* m_table = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QMap<int, int> m_removed;
};
