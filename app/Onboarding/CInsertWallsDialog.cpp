#include "Onboarding/CInsertWallsDialog.h"

#include "ui_CInsertWallsDialog.h"

#include "Model/IWall.h"
#include "Onboarding/CInsertWallsDialogDelegate.h"
#include "Utils/EditLimits.h"
#include "Widgets/QTableWidgetUtility.h"
#include "Widgets/TextLimit.h"
#include "Widgets/WallTableEditWidget.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QPen>

#include <algorithm>
#include <set>

namespace
{
enum Column
{
    NameColumn = 0,
    StartPointColumn = 1,
    EndPointColumn = 2,
    NotesColumn = 3,
};

// The plan's square runs from 10 to 200 on both axes; depth grows upwards.
constexpr double kPlanOrigin = 10.0;
constexpr double kPlanSize = 190.0;

QString pointText(int width, int depth)
{
    return QStringLiteral("%1 / %2").arg(width).arg(depth);
}

// Exactly two whole numbers around a "/", spaces allowed.
bool readPoint(const QString& text, int& width, int& depth)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return false;
    bool widthRead = false;
    bool depthRead = false;
    const int w = parts.at(0).trimmed().toInt(&widthRead);
    const int d = parts.at(1).trimmed().toInt(&depthRead);
    if (!widthRead || !depthRead)
        return false;
    width = w;
    depth = d;
    return true;
}
}

CInsertWallsDialog::CInsertWallsDialog(int width, int depth, int height, QWidget* parent)
    : CHelpDialog(QStringLiteral("insertwalls.html"), parent)
    , m_ui(std::make_unique<Ui::CInsertWallsDialogClass>())
    , m_scene(new QGraphicsScene(this))
    , m_width(width)
    , m_depth(depth)
    , m_height(height)
{
    m_ui->setupUi(this);
    m_ui->heightLineEdit->setText(QString::number(height));
    m_ui->widthLineEdit->setText(QString::number(width));
    m_ui->depthLineEdit->setText(QString::number(depth));
    m_ui->floorPlanView->setScene(m_scene);
    drawPlan();
    setupTable();
    connect(m_ui->addWallButton, &QPushButton::clicked, this, &CInsertWallsDialog::onAddWallButtonClicked);
    connect(m_ui->deleteWallButton, &QPushButton::clicked, this, &CInsertWallsDialog::onDeleteWallButtonClicked);
    connect(m_ui->wallsTableWidget, &QTableWidget::cellChanged, this, &CInsertWallsDialog::onWallsTableCellChanged);
    connect(m_ui->wallsTableWidget, &QTableWidget::itemSelectionChanged, this,
            &CInsertWallsDialog::onWallsTableItemSelectionChanged);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &CInsertWallsDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CInsertWallsDialog::~CInsertWallsDialog()
{
    qDeleteAll(m_walls);
}

void CInsertWallsDialog::setupTable()
{
    QTableWidget* table = m_ui->wallsTableWidget;
    table->setColumnCount(4);
    QTableWidgetUtility::setHeaderItem(table, NameColumn, 90, tr("Name"));
    QTableWidgetUtility::setHeaderItem(table, StartPointColumn, 110, tr("Start Point (W/D)"));
    QTableWidgetUtility::setHeaderItem(table, EndPointColumn, 110, tr("End Point (W/D)"));
    QTableWidgetUtility::setHeaderItem(table, NotesColumn, 100, tr("Notes"));
    auto* delegate = new CInsertWallsDialogDelegate(m_width, m_depth, table);
    table->setItemDelegateForColumn(StartPointColumn, delegate);
    table->setItemDelegateForColumn(EndPointColumn, delegate);
}

void CInsertWallsDialog::drawPlan()
{
    m_scene->setSceneRect(0, 0, 210, 210);
    const QColor grey(200, 200, 200);
    m_scene->addRect(QRectF(10, 10, 190, 190), QPen(grey), QBrush(grey))->setZValue(-100);
    const QPen axis(Qt::black);
    const QLineF strokes[] = {{10, 0, 10, 210},  {10, 0, 7, 7},      {10, 0, 13, 7},
                              {0, 200, 210, 200}, {210, 200, 203, 197}, {210, 200, 203, 203}};
    for (const QLineF& stroke : strokes)
        m_scene->addLine(stroke, axis)->setZValue(-10);
}

// Width runs right from the square's lower-left corner, depth up.
QPointF CInsertWallsDialog::planPoint(int width, int depth) const
{
    const double roomWidth = std::max(m_width, 1);
    const double roomDepth = std::max(m_depth, 1);
    const double x = width * kPlanSize / roomWidth + kPlanOrigin;
    const double y = (roomDepth - depth) * kPlanSize / roomDepth + kPlanOrigin;
    return QPointF(x, y);
}

void CInsertWallsDialog::drawWall(WallItem& wall)
{
    delete wall.line;
    wall.line = m_scene->addLine(QLineF(planPoint(wall.startWidth, wall.startDepth),
                                        planPoint(wall.endWidth, wall.endDepth)),
                                 QPen(Qt::red, 2));
}

// The cells come first and the wall after them: the cells' change signals find no wall yet.
void CInsertWallsDialog::addRow(const WallItem& values)
{
    QTableWidget* table = m_ui->wallsTableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    const QString texts[] = {values.name, pointText(values.startWidth, values.startDepth),
                             pointText(values.endWidth, values.endDepth),
                             TextLimit::shownText(values.notes, EditLimits::kMaxShownNoteLength)};
    for (int column = NameColumn; column <= NotesColumn; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setData(Qt::UserRole, m_nextId);
        if (column == StartPointColumn || column == EndPointColumn)
            item->setTextAlignment(Qt::AlignCenter);
        if (column == NotesColumn && texts[column] != values.notes)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, column, item);
    }
    auto* wall = new WallItem(values);
    wall->line = nullptr;
    wall->id = m_nextId++;
    m_walls.append(wall);
}

void CInsertWallsDialog::setSavedWalls(const std::vector<IWall*>& walls)
{
    for (const IWall* saved : walls) {
        WallItem values;
        values.name = QString::fromStdString(saved->getWallName());
        values.notes = QString::fromStdString(saved->getWallNotes());
        values.startWidth = static_cast<int>(saved->getStartPointX());
        values.startDepth = static_cast<int>(saved->getStartPointY());
        values.endWidth = static_cast<int>(saved->getEndPointX());
        values.endDepth = static_cast<int>(saved->getEndPointY());
        addRow(values);
        drawWall(*m_walls.back());
    }
}

void CInsertWallsDialog::onAddWallButtonClicked()
{
    addRow(WallItem());
}

WallItem* CInsertWallsDialog::wallWithId(int id) const
{
    const auto found =
        std::find_if(m_walls.cbegin(), m_walls.cend(), [id](const WallItem* wall) { return wall->id == id; });
    return found == m_walls.cend() ? nullptr : *found;
}

void CInsertWallsDialog::onWallsTableCellChanged(int row, int column)
{
    const QTableWidgetItem* item = m_ui->wallsTableWidget->item(row, column);
    WallItem* wall = item ? wallWithId(item->data(Qt::UserRole).toInt()) : nullptr;
    if (!wall)
        return;
    switch (column) {
    case NameColumn: wall->name = item->text(); break;
    case NotesColumn: wall->notes = item->text(); break;
    case StartPointColumn:
        if (readPoint(item->text(), wall->startWidth, wall->startDepth))
            drawWall(*wall);
        break;
    case EndPointColumn:
        if (readPoint(item->text(), wall->endWidth, wall->endDepth))
            drawWall(*wall);
        break;
    default: break;
    }
}

void CInsertWallsDialog::removeWall(WallItem* wall)
{
    m_walls.removeOne(wall);
    delete wall->line;
    delete wall;
}

void CInsertWallsDialog::onDeleteWallButtonClicked()
{
    QTableWidget* table = m_ui->wallsTableWidget;
    std::set<int> rows;
    for (const QTableWidgetItem* item : table->selectedItems())
        rows.insert(item->row());
    if (rows.empty())
        return;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (const QTableWidgetItem* point = table->item(*row, StartPointColumn))
            if (WallItem* wall = wallWithId(point->data(Qt::UserRole).toInt()))
                removeWall(wall);
        table->removeRow(*row);
    }
    if (table->rowCount() == 0) {
        table->clearSelection();
        return;
    }
    table->selectRow(std::min(*rows.begin(), table->rowCount() - 1));
}

void CInsertWallsDialog::onWallsTableItemSelectionChanged()
{
    m_ui->deleteWallButton->setEnabled(!m_ui->wallsTableWidget->selectedItems().isEmpty());
}

// A point still in its editor counts as typed.
void CInsertWallsDialog::accept()
{
    QTableWidget* table = m_ui->wallsTableWidget;
    for (QTableWidgetItem* item : table->selectedItems()) {
        if (item->column() != StartPointColumn && item->column() != EndPointColumn)
            continue;
        const auto* editor = qobject_cast<WallTableEditWidget*>(table->indexWidget(table->model()->index(item->row(), item->column())));
        if (editor)
            item->setText(QStringLiteral("%1/%2").arg(editor->getWidthValue()).arg(editor->getDepthValue()));
    }
    QDialog::accept();
}

const WallItem* CInsertWallsDialog::wallAt(int index) const
{
    return index >= 0 && index < m_walls.size() ? m_walls.at(index) : nullptr;
}

int CInsertWallsDialog::getWallsCount() const
{
    return m_walls.size();
}

QString CInsertWallsDialog::getName(int index) const
{
    const WallItem* wall = wallAt(index);
    return wall ? wall->name : QString();
}

QString CInsertWallsDialog::getNotes(int index) const
{
    const WallItem* wall = wallAt(index);
    return wall ? wall->notes : QString();
}

int CInsertWallsDialog::getStartWidth(int index) const
{
    const WallItem* wall = wallAt(index);
    return wall ? wall->startWidth : -1;
}

int CInsertWallsDialog::getStartDepth(int index) const
{
    const WallItem* wall = wallAt(index);
    return wall ? wall->startDepth : -1;
}

int CInsertWallsDialog::getEndWidth(int index) const
{
    const WallItem* wall = wallAt(index);
    return wall ? wall->endWidth : -1;
}

int CInsertWallsDialog::getEndDepth(int index) const
{
    const WallItem* wall = wallAt(index);
    return wall ? wall->endDepth : -1;
}
