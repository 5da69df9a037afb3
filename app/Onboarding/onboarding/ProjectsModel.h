#pragma once

#include "Model/IProject.h"
#include "Model/eDimensionNames.h"

#include <QAbstractTableModel>

#include <array>
#include <memory>
#include <vector>

namespace ProjectsModelColumns {
enum Column : int
{
    Preview = 0,
    Name,
    Height,
    Width,
    Depth,
    Notes,
    Units,
    Created,
    LastActivity,
    Edit,
    Delete
};
constexpr std::array<Column, 11> items{Preview, Name,    Height,       Width, Depth, Notes,
                                       Units,   Created, LastActivity, Edit,  Delete};
} // namespace ProjectsModelColumns

// The stored projects, one a row, loaded with their values only (no children). The model owns
// them: every reload frees the old ones, so callers keep ids, never pointers, across a reload.
class ProjectsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ProjectsModel(QObject* parent = nullptr);
    ~ProjectsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Nothing is edited here.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The new rows hold no project until one is stored in them.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Frees the projects of those rows.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // -1 loads the projects of every customer. Without a database nothing changes.
    void fetchProjects(int customerId);
    void reload(int customerId);
    // Null for a row out of range or without a project.
    IProject* getProject(int row) const;
    // The first row whose project has exactly this name; -1 when none.
    int findProjectByName(const QString& name) const;
    void clear();
    void releaseProjects();
    // False (the project stays the caller's) when a loaded project has the same name;
    // otherwise the model owns the project.
    bool addProject(IProject* project);

    static QString getDimensionStringRepresentation(const IProject* project, eDimensionNames dimension);

private:
    QVariant displayValue(const IProject& project, int column) const;
    QVariant editValue(const IProject& project, int column) const;

    std::vector<std::unique_ptr<IProject>> m_projects;
};
