// What the workspace shows after the wizard adds cabinets to a project that holds some already,
// and after the Undo of that Add: the rows of its trees and tables, its current row and
// selection, and the pixels of its 3D views, against what it showed before the Add was made
// cheaper, kept in fixtures/. PV_WRITE_PICTURES writes them instead.

#include "CabinetPreviewFixture.h"
#include "ViewPicture.h"

#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Widgets/NumberSpinBox.h"

#include "Views/OgreView.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTextStream>

using namespace CabinetBuilder;
using namespace cabinetwizardgl_test;

namespace {

constexpr int kRunToRunShades = 12;

QString fixture(const QString& name)
{
    return QStringLiteral(PV_TEST_DATA_DIR) + "/fixtures/" + name;
}

// The row's place from the top: its row numbers, outermost first.
QString pathOf(QModelIndex index)
{
    QStringList rows;
    for (; index.isValid(); index = index.parent())
        rows.prepend(QString::number(index.row()));
    return rows.join('/');
}

void dumpRows(const QAbstractItemModel& model, const QModelIndex& parent, int depth, QTextStream& out)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(parent); ++column)
            cells << model.index(row, column, parent).data(Qt::DisplayRole).toString();
        out << QString(depth * 2, ' ') << cells.join(" | ") << '\n';
        dumpRows(model, model.index(row, 0, parent), depth + 1, out);
    }
}

class AddInTheWorkspace : public CabinetPreview
{
protected:
    // Every shown tree and table of the workspace (not of the wizard's own window): its rows, its
    // current row and its selection.
    QString shownRows() const
    {
        QString text;
        QTextStream out(&text);
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !view->model() || view->window() != window->window())
                continue;
            out << "== " << view->metaObject()->className() << ' ' << view->objectName() << '\n';
            dumpRows(*view->model(), QModelIndex(), 0, out);
            out << "current " << pathOf(view->currentIndex()) << '\n';
            if (QItemSelectionModel* selection = view->selectionModel())
                for (const QModelIndex& row : selection->selectedRows())
                    out << "selected " << pathOf(row) << '\n';
        }
        return text;
    }

    // The rows and every shown view's picture, written to the fixtures or compared with them, the
    // pictures within a few shades.
    void expectAsKept(const QString& stage)
    {
        settle();
        const QString rows = shownRows();
        const std::vector<render::OgreView*> views = shownViews();
        ASSERT_FALSE(views.empty());
        if (qEnvironmentVariableIsSet("PV_WRITE_PICTURES")) {
            QDir().mkpath(fixture(""));
            QFile file(fixture(stage + "-rows.txt"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
            file.write(rows.toUtf8());
            for (size_t i = 0; i < views.size(); ++i)
                ASSERT_TRUE(viewPicture(*views[i]).save(fixture(QString("%1-view%2.png").arg(stage).arg(i))));
            return;
        }
        QFile file(fixture(stage + "-rows.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << stage.toStdString();
        EXPECT_EQ(rows.toStdString(), QString::fromUtf8(file.readAll()).toStdString()) << stage.toStdString();
        for (size_t i = 0; i < views.size(); ++i) {
            const QString name = QString("%1-view%2.png").arg(stage).arg(i);
            const QImage kept = QImage(fixture(name)).convertToFormat(QImage::Format_RGBA8888);
            // Software GL draws a few edge pixels a shade apart from run to run.
            EXPECT_LE(largestDifference(viewPicture(*views[i]), kept), kRunToRunShades) << name.toStdString();
        }
    }
};

// Three copies beside the shop's two assemblies, in millimetres as the wizard's, then the Undo
// that takes them out again.
TEST_F(AddInTheWorkspace, TheTreesAndViewsShowWhatTheyShowedBeforeAfterAnAddAndItsUndo)
{
    std::unique_ptr<CProject> shop(shop::build());
    shop->setUnits(eUnits::eMetric);
    openStored(*shop);
    open("Base cabinet.pcab", applicationModels());
    editor->quantitySpinBox()->setValue(3);
    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    ASSERT_EQ(prompt->notes.size(), 1u);
    ASSERT_EQ(prompt->notes[0].text, "The item was successfully moved.");
    ASSERT_EQ(project()->getAssembliesCount(), 5);
    expectAsKept("add-three");

    controller->Undo();
    ASSERT_EQ(project()->getAssembliesCount(), 2);
    expectAsKept("add-three-undone");
}

} // namespace
