#pragma once

#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"

#include <QObject>
#include <QString>

#include <map>
#include <vector>

// The columns of the stock table that can be filtered by value.
enum eMaterialColumns {
    eMatColName = 0,
    eMatColWidth,
    eMatColLength,
    eMatColThickness,
    eMatColGrain,
    eMatColSupplier,
    eMatColCostPerUnit,
    eMatColCostPerVolume,
    eMatColCurrency,
    eMatColCount
};

// One entry of a column filter: a stored stock size, its text in the column, whether shown.
struct Mat
{
    int id = 0;
    QString text;
    bool visible = true;
};

// The column filters of the stock sizes dialog over the configuration's stored stock sizes,
// one filter per column keyed by size id. They are kept in the platform settings store between
// openings of the dialog within one run; the first window layout of a run clears them.
class MaterialSizeVisibilityFilter : public QObject
{
    Q_OBJECT

public:
    class Filter
    {
    public:
        // Loads the column's saved entries.
        explicit Filter(eMaterialColumns column);
        Filter(const Filter&) = default;
        Filter& operator=(const Filter&) = default;
        // Saves the entries, so the store always holds the last state of the filter.
        ~Filter();

        void load();
        void save() const;
        bool isFiltered() const;
        // True for sizes the filter does not know.
        bool isMaterialVisible(int sizeId) const;
        void setMaterialVisible(int sizeId, bool visible);

        std::map<int, Mat> entries;
        eMaterialColumns column;
    };

    MaterialSizeVisibilityFilter();
    ~MaterialSizeVisibilityFilter() override;

    // Recomputes the column's entries and groups from the stored sizes of the project's units
    // whose material exists; entries keep their flag, sizes no longer listed are dropped.
    void reload(int column);
    bool isColumnFiltered(int column) const;
    // False when any column hides the size.
    bool isMaterialVisible(int sizeId) const;
    // In the column last reloaded.
    void setMaterialVisible(int sizeId, bool visible);
    void setMaterialGroupVisible(const QString& text, bool visible);
    // One entry per distinct text of the column, ascending; a group's flag is its first size's.
    std::vector<Mat> getListOfMaterialGroups(int column);
    std::vector<Mat> getListOfMaterials(int column);
    const IMaterial* findMaterial(int materialId) const;

    static void clearSavedValues();

private:
    EntityCollection<IMaterial> m_materials;
    std::map<QString, std::vector<int>> m_groups;
    std::vector<Filter> m_filters;
    int m_column = eMatColName;
};
