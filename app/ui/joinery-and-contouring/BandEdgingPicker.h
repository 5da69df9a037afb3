#pragma once

#include "ContouringReach.h"

#include "ui/widgets/StyledTableView.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class AbstractSetupPage;
class BandEdgingMaterialDelegate;
class BandEdgingMaterialModel;
class BandEdgingMaterialProxyModel;
class CEdging;
class FractionSpinBox;
class QBoxLayout;
class QItemSelection;

class TabBar;

// What both band-edging pages pick a band with: Value Z, how deep the band goes into the
// board, and one material from the list, filtered by type. Value Z may not pass the depth of
// any edge the band goes on, and a band needs a material.
class BandEdgingPicker : public QObject
{
    Q_OBJECT
public:
    enum FilterTab { AllTab = 0, SheetGoodsTab, SolidLumberTab, ObjectsTab, OtherTab };

    BandEdgingPicker(AbstractSetupPage& page, QBoxLayout& layout);
    ~BandEdgingPicker() override;

    // Materials read afresh, Value Z 0, every type, nothing chosen; the page stays silent.
    void reset();
    void setImperial(bool imperial);
    void setReaches(std::vector<ContouringReach> reaches) { m_reaches = std::move(reaches); }
    // Shows or erases the messages; true when a band can be made.
    bool hasValidConfiguration();
    bool isValid() const;
    bool isMaterialChosen() const;
    // 0 without a choice.
    int chosenMaterialId() const;
    // False, the band untouched, without a chosen material.
    bool fill(CEdging& edging) const;
    // Nothing changes when the material is not listed or its type is filtered out.
    void selectMaterial(int materialId);

    FractionSpinBox* valueZ() const { return m_valueZ; }
    TabBar* tabs() const { return m_tabs; }
    StyledTableView* table() const { return m_table; }
    BandEdgingMaterialModel* model() const { return m_model.get(); }
    BandEdgingMaterialProxyModel* proxy() const { return m_proxy.get(); }

    static int textureTypeOfTab(int tab);

private:
    void onEdited();
    void onFilterChanged(int tab);

    AbstractSetupPage& m_page;
    std::unique_ptr<BandEdgingMaterialModel> m_model;
    std::unique_ptr<BandEdgingMaterialProxyModel> m_proxy;
    std::unique_ptr<BandEdgingMaterialDelegate> m_delegate;
    FractionSpinBox* m_valueZ = nullptr;
    TabBar* m_tabs = nullptr;
    // The page may delete the table before the picker.
    QPointer<StyledTableView> m_table;
    std::vector<ContouringReach> m_reaches;
};
