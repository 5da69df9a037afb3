#pragma once

#include <QAbstractTableModel>

#include <map>
#include <set>
#include <vector>

class CBoard;
class IEntity;

// The boards of the current project, or of one container, grouped by material: one row per
// material with the replacement the user gave it. It never edits the model: whenever boards
// must change material it emits materialReplaced, and its receiver changes them. Boards and
// containers are plain pointers into the project; the dialog that holds the model keeps
// outside changes away while replacements are pending.
class ReplaceMaterialTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using BoardSet = std::set<CBoard*>;

    enum Column
    {
        kNameColumn = 0,
        kFromColumn = 1,
        kToColumn = 2,
        kNewNameColumn = 3,
        kButtonColumn = 4,
        kColumnCount = 5,
    };

    enum Role
    {
        MaterialIdRole = Qt::UserRole + 1000,
        ReplacementIdRole,
        MaterialThumbnailRole,
        ReplacementThumbnailRole,
    };

    // The data of one scope, as it was when it was built.
    struct MaterialData
    {
        std::map<int, BoardSet> materialsToBoards;
        std::map<CBoard*, int> boardToMaterial;
        // A row's material id to the material id the user gave its boards.
        std::map<int, int> replacements;
        // The material ids of the rows, ascending.
        std::vector<int> rows;
        bool modified = false;
    };

    // Builds the whole project's data, and unless wholeProjectOnly every container's too
    // (never rebuilt afterwards).
    explicit ReplaceMaterialTableModel(bool wholeProjectOnly, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Gives the row's boards the material; the row's own material clears its replacement.
    void assignUpdateToMaterial(int materialId, int newMaterialId);
    // The same for every row, one signal per row in row order.
    void assignUpdateToAllMaterials(int newMaterialId);
    // Clears the replacements and sets every board of the scope back, one signal per row.
    void reset();
    // The whole project again, grouped by the materials the boards have now.
    void reloadModel();
    // Shows the container's data as it was built; a container not stored shows no rows, null
    // changes nothing. The replacements shown before are dropped from the table.
    void setScope(IEntity* container);
    // The board's material change was undone: its former row shows the material it has now.
    // A board outside the shown scope is ignored.
    void undoMaterialChange(CBoard* board);
    // For the receiver of materialReplaced while it runs: the boards kept their materials, so
    // the row's replacement goes back to what it was.
    void refuseReplacement();

    bool isModified() const { return m_current.modified; }

signals:
    // Delivered synchronously: the receiver changes the boards before the model goes on.
    void materialReplaced(int materialId, ReplaceMaterialTableModel::BoardSet boards);

private:
    void init();
    void initContainers();
    static MaterialData dataOf(IEntity& root, IEntity* container);
    int materialIdAt(int row) const;
    // Emits the signal for the row's boards; a refusal puts the row's former replacement back.
    void replaceRow(int materialId, int newMaterialId, const std::map<int, int>& formerReplacements);
    QVariant displayText(int materialId, int column) const;
    int shownMaterialId(int materialId) const;

    MaterialData m_current;
    std::map<IEntity*, MaterialData> m_containers;
    bool m_refused = false;
};
