/*
 * Loads the stored projects from the local database into memory and serves them as a read-only
 * table, one project a row. A load first fills a separate collection and then puts it in place
 * between the reset signals, so views see either the old list or the new one. Cells come in two
 * forms: text for display, and raw numbers and dates under the edit role, which the sorting proxy
 * uses to compare sizes. A row can exist without a project, because insertRows makes empty rows
 * that addProject fills, so readers go through getProject and check for null.
 */
#include "Onboarding/onboarding/ProjectsModel.h"

#include "CDatabase.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Widgets/FractionSpinBox.h"

#include <iterator>

namespace
{
constexpr int kSizeDecimals = 1;
// The bytes of a note a cell shows at most (a quarter as many characters, whole ones): far more
// than a line of it.
constexpr int kShownNoteBytes = 4096;

// Height is the x of the stored size, width the y and depth the z. Any column other than height
// and width yields the depth, so pass only the three size columns.
double dimensionOf(const IProject& project, int column)
{
    const geometry::Vec3 size = project.getProjectDimension();
    switch (column) {
    case ProjectsModelColumns::Height:
        return size.x;
    case ProjectsModelColumns::Width:
        return size.y;
    default:
        return size.z;
    }
}

// Works by position: Height is column 2 and Width column 3, so Width gives 1, and
// getDimensionStringRepresentation adds the 2 back. The three size columns must stay adjacent and
// in the order of eDimensionNames.
eDimensionNames dimensionName(int column)
{
    return static_cast<eDimensionNames>(column - ProjectsModelColumns::Height);
}

// The titles are translated in the context of ProjectsModel, as this free function has no tr() of
// its own. Anything unlisted comes out as Delete, so headerData checks the range first.
QString headerTitle(int section)
{
    switch (section) {
    case ProjectsModelColumns::Preview:
        return ProjectsModel::tr("Preview");
    case ProjectsModelColumns::Name:
        return ProjectsModel::tr("Name");
    case ProjectsModelColumns::Height:
        return ProjectsModel::tr("Height");
    case ProjectsModelColumns::Width:
        return ProjectsModel::tr("Width");
    case ProjectsModelColumns::Depth:
        return ProjectsModel::tr("Depth");
    case ProjectsModelColumns::Notes:
        return ProjectsModel::tr("Notes");
    case ProjectsModelColumns::Units:
        return ProjectsModel::tr("Units");
    case ProjectsModelColumns::Created:
        return ProjectsModel::tr("Created");
    case ProjectsModelColumns::LastActivity:
        return ProjectsModel::tr("Last Activity");
    case ProjectsModelColumns::Edit:
        return ProjectsModel::tr("Edit");
    default:
        return ProjectsModel::tr("Delete");
    }
}
}

ProjectsModel::ProjectsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    fetchProjects(-1);
}

ProjectsModel::~ProjectsModel() = default;

int ProjectsModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below a cell, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_projects.size());
}

int ProjectsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ProjectsModelColumns::items.size());
}

QVariant ProjectsModel::data(const QModelIndex& index, int role) const
{
    // An index of a proxy may number its rows differently and would pick the wrong project, so
    // only this model's own indexes are answered.
    if (!index.isValid() || index.model() != this)
        return QVariant();
    const IProject* project = getProject(index.row());
    if (!project)
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::EditRole:
        return editValue(*project, index.column());
    case Qt::DisplayRole:
        return displayValue(*project, index.column());
    default:
        return QVariant();
    }
}

QVariant ProjectsModel::displayValue(const IProject& project, int column) const
{
    switch (column) {
    case ProjectsModelColumns::Preview:
        return project.getPreviewImage();
    case ProjectsModelColumns::Name:
        return QString::fromStdString(project.getName());
    case ProjectsModelColumns::Height:
    case ProjectsModelColumns::Width:
    case ProjectsModelColumns::Depth:
        return getDimensionStringRepresentation(&project, dimensionName(column));
    case ProjectsModelColumns::Notes: {
        // A cell shows a line of the note; laying out a long one whole at every paint (one an
        // older version let in) would hold the list.
        const std::string& notes = project.getProjectNotes();
        if (notes.size() <= std::size_t(kShownNoteBytes))
            return QString::fromStdString(notes);
        // The cut at byte 4096 can split a multi-byte character. Its damaged rest lies past the
        // 1024 units kept, since even text made of three-byte characters decodes to some 1365.
        return QString::fromUtf8(notes.data(), kShownNoteBytes).left(kShownNoteBytes / 4) + QStringLiteral("…");
    }
    case ProjectsModelColumns::Units:
        return project.getUnits() == eUnits::eMetric ? tr("Metric") : tr("Imperial");
    case ProjectsModelColumns::Created:
        // With the year first and fixed widths, sorting this text also sorts by date.
        return project.getStartDate().toString(QStringLiteral("yyyy.MM.dd"));
    case ProjectsModelColumns::LastActivity:
        return project.getLastActivityTimestamp().toString(QStringLiteral("yyyy.MM.dd\nhh:mm:ss"));
    default:
        return QVariant();
    }
}

QVariant ProjectsModel::editValue(const IProject& project, int column) const
{
    switch (column) {
    case ProjectsModelColumns::Height:
    case ProjectsModelColumns::Width:
    case ProjectsModelColumns::Depth:
        return dimensionOf(project, column);
    case ProjectsModelColumns::Units:
        return int(project.getUnits());
    case ProjectsModelColumns::Created:
        return project.getStartDate();
    case ProjectsModelColumns::LastActivity:
        return project.getLastActivityTimestamp();
    default:
        // Name, notes and preview are the same in both roles; the two icon columns end up with an
        // empty value.
        return displayValue(project, column);
    }
}

bool ProjectsModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

QVariant ProjectsModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0 || section >= static_cast<int>(ProjectsModelColumns::items.size()))
        return QVariant();
    return headerTitle(section);
}

bool ProjectsModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (row < 0 || row > rowCount() || count < 1 || parent.isValid())
        return false;
    beginInsertRows(parent, row, row + count - 1);
    // A unique_ptr cannot be copied, so the empty slots are built apart and moved in.
    std::vector<std::unique_ptr<IProject>> empty(static_cast<std::size_t>(count));
    m_projects.insert(m_projects.begin() + row, std::make_move_iterator(empty.begin()),
                      std::make_move_iterator(empty.end()));
    endInsertRows();
    return true;
}

bool ProjectsModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (row < 0 || count < 1 || row + count > rowCount() || parent.isValid())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_projects.erase(m_projects.begin() + row, m_projects.begin() + row + count);
    endRemoveRows();
    return true;
}

Qt::ItemFlags ProjectsModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

void ProjectsModel::fetchProjects(int customerId)
{
    CDatabase* database = CDatabase::local();
    if (!database)
        return;
    EntityCollection<IProject> loaded;
    // If the connection fails, loaded stays empty and the reset below leaves the table without
    // rows.
    if (database->connect()) {
        if (customerId == -1)
            persistence::loadAllProjects(*database, loaded);
        else
            persistence::loadProjectsByCustomer(*database, customerId, loaded);
        database->disconnect();
    }
    beginResetModel();
    m_projects = loaded.extractAll();
    endResetModel();
}

void ProjectsModel::reload(int customerId)
{
    fetchProjects(customerId);
}

IProject* ProjectsModel::getProject(int row) const
{
    return row >= 0 && row < rowCount() ? m_projects[static_cast<std::size_t>(row)].get() : nullptr;
}

int ProjectsModel::findProjectByName(const QString& name) const
{
    const std::string wanted = name.toStdString();
    for (int row = 0; row < rowCount(); ++row) {
        // Rows still without a project are skipped; the comparison is case-sensitive.
        if (const IProject* project = getProject(row); project && project->getName() == wanted)
            return row;
    }
    return -1;
}

void ProjectsModel::clear()
{
    beginResetModel();
    m_projects.clear();
    endResetModel();
}

void ProjectsModel::releaseProjects()
{
    m_projects.clear();
}

bool ProjectsModel::addProject(IProject* project)
{
    if (!project || findProjectByName(QString::fromStdString(project->getName())) != -1)
        return false;
    // Appending one row at the row count passes the checks in insertRows, so the slot exists when
    // the project is put in it.
    const int row = rowCount();
    insertRows(row, 1);
    m_projects[static_cast<std::size_t>(row)].reset(project);
    const QModelIndex first = index(row, 0);
    emit dataChanged(first, first);
    return true;
}

QString ProjectsModel::getDimensionStringRepresentation(const IProject* project, eDimensionNames dimension)
{
    const double value = dimensionOf(*project, ProjectsModelColumns::Height + dimension);
    // Only eImperial gives a fraction; other units are written with one decimal.
    return project->getUnits() == eUnits::eImperial ? FractionSpinBox::s_DecimalToImperialFraction(value)
                                                    : FractionSpinBox::s_textFromDecValue(value, kSizeDecimals);
}
