// Every cell the pages show of a loaded project, as the pages showed it when these pictures were
// taken (golden/*.txt): the tree and the level tables in metric and imperial units, with
// absolute and project-relative coordinates and a board off the whole millimetre. A faster fill must show the same.

#include "SheetsFixture.h"

#include "commands/CChangeCurrentLevelCommand.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

using namespace sheets;

namespace {

QString cellPicture(const QModelIndex& cell)
{
    QString text = cell.data(Qt::DisplayRole).toString();
    const QVariant check = cell.data(Qt::CheckStateRole);
    if (check.isValid())
        text += QStringLiteral("[%1]").arg(check.toInt());
    for (const int role : {Qt::BackgroundRole, Qt::ForegroundRole, Qt::DecorationRole}) {
        const QVariant brush = cell.data(role);
        if (brush.isValid())
            text += QStringLiteral("{%1}").arg(brush.value<QBrush>().color().name());
    }
    if (!(cell.flags() & Qt::ItemIsEnabled))
        text += QStringLiteral("(off)");
    return text;
}

// One line a row, depth first: the indent, the view's hidden mark, the cells.
void picture(const QTreeView* tree, const QTableView* table, const QModelIndex& parent, int depth, QString& out)
{
    const QAbstractItemModel* sheet = tree ? tree->model() : table->model();
    for (int row = 0; row < sheet->rowCount(parent); ++row) {
        const bool hidden = tree ? tree->isRowHidden(row, parent) : table->isRowHidden(row);
        QStringList cells;
        for (int column = 0; column < sheet->columnCount(parent); ++column)
            cells << cellPicture(sheet->index(row, column, parent));
        out += QString(depth * 2, ' ') + (hidden ? "- " : "+ ") + cells.join('|') + '\n';
        picture(tree, table, sheet->index(row, 0, parent), depth + 1, out);
    }
}

struct ShownCase
{
    const char* name;
    eUnits units;
    bool projectRelative;
};

class ShownRows : public SheetsFixture, public ::testing::WithParamInterface<ShownCase>
{
protected:
    // Compares with the golden picture; a differing one is written beside the build for review.
    static void expectPicture(const QString& actual, const QString& file)
    {
        QFile golden(QStringLiteral(PV_TEST_DATA_DIR "/golden/") + file);
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
        const QString expected = QString::fromUtf8(golden.readAll());
        if (actual == expected)
            return;
        QFile written(QDir::temp().filePath(file));
        if (written.open(QIODevice::WriteOnly | QIODevice::Text))
            written.write(actual.toUtf8());
        ADD_FAILURE() << file.toStdString() << " differs; shown now (also in " << written.fileName().toStdString()
                      << "):\n"
                      << actual.toStdString();
    }
};

TEST_P(ShownRows, ThePagesShowWhatTheyShowedBefore)
{
    const ShownCase& shown = GetParam();
    CProject* shop = buildShop(shown.units);
    int id = -1;
    CAssembly* base = shop->getAssemblyByNumber(0, id);
    base->getBoardByNumber(0, id)->setCoordinates({0.25, 5.5, 0.125});
    model()->setCurrentProject(shop);
    ASSERT_TRUE(controller->saveModel());
    projectId = project()->getId();
    controller->setProjectRelatedCoords(shown.projectRelative);
    reopen();
    const QString name = QString::fromLatin1(shown.name);

    QString treePicture;
    picture(tree(), nullptr, QModelIndex(), 0, treePicture);
    expectPicture(treePicture, name + "-tree.txt");

    QString projectLevel;
    picture(nullptr, table(), QModelIndex(), 0, projectLevel);
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kBase, true), nullptr));
    QCoreApplication::processEvents();
    QString assemblyLevel;
    picture(nullptr, table(), QModelIndex(), 0, assemblyLevel);
    expectPicture(projectLevel + "--\n" + assemblyLevel, name + "-levels.txt");
    controller->setProjectRelatedCoords(false);
}

INSTANTIATE_TEST_SUITE_P(Sheets, ShownRows,
                         ::testing::Values(ShownCase{"metric", eUnits::eMetric, false},
                                           ShownCase{"imperial", eUnits::eImperial, false},
                                           ShownCase{"relative", eUnits::eMetric, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
