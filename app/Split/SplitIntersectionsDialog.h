#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

#include <QDialog>

#include <list>
#include <map>
#include <memory>
#include <vector>

class IEntity;
class QTableWidget;
class Ui_SplitIntersectionsDialogForm;

// Gives each item that the split plane crosses to one side: the crossed items are listed in
// the middle and moved to the left or right table; Ok only once none is left in the middle.
class SplitIntersectionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SplitIntersectionsDialog(QWidget* parent = nullptr);
    ~SplitIntersectionsDialog() override;

    const Ui_SplitIntersectionsDialogForm& ui() const { return *m_ui; }

    void setOrientationNames(eDimensionNames orientation);
    void setIntersectedEntitiesList(const std::list<IEntity*>& entities);
    void checkOkButtonAvailability();
    std::vector<ItemIdentifier> getLeftBottomFrontEntitiesIdentifiers() const;
    std::vector<ItemIdentifier> getRightTopBackEntitiesIdentifiers() const;

public slots:
    void onOk();
    void onCancel();
    void onToLeft();
    void onToRight();
    void onFromLeft();
    void onFromRight();

private:
    // The current row of from goes to the end of to.
    void moveCurrentRow(QTableWidget* from, QTableWidget* to);
    std::vector<ItemIdentifier> identifiersIn(const QTableWidget* table) const;

    std::unique_ptr<Ui_SplitIntersectionsDialogForm> m_ui;
    std::map<int, ItemIdentifier> m_rows;
};
