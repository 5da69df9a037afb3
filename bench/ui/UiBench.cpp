// Frame times of the two heaviest common widgets: a card-row table scrolled a page at a time,
// and a base dialog whose fields all carry halos. Runs on the offscreen platform.

#include "ui/UiResources.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/StyledRowDelegate.h"
#include "ui/widgets/StyledTableView.h"

#include <QApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <clocale>

namespace
{
constexpr int kRows = 500;
constexpr int kColumns = 4;
// 500 rows of 70 make 35,000 pixels of content, of which the 700 high view shows no more than ten
// whole rows at once.
constexpr int kRowHeight = 70;
constexpr int kHaloedFields = 20;

void ScrollStyledTableByPages(benchmark::State& state)
{
    QStandardItemModel model(kRows, kColumns);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            model.setItem(row, column, new QStandardItem(QStringLiteral("Material %1 / %2").arg(row).arg(column)));
    // Declared after the model, so the view is destroyed first and never outlives its data.
    StyledTableView view;
    view.setModel(&model);
    // setItemDelegate() takes no ownership; the view as parent deletes the delegate.
    view.setItemDelegate(new StyledRowDelegate(0, kColumns - 1, &view));
    view.verticalHeader()->setDefaultSectionSize(kRowHeight);
    view.setColumnsWidth(120, {{QHeaderView::Stretch, {}}});
    view.resize(900, 700);
    view.show();
    // Lets the show and first layout happen before timing, so that the scroll bar has its range.
    QCoreApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    for (auto _ : state) {
        // At the end a page step would move nothing, so the bar goes back to the top and each
        // iteration still shows other rows.
        if (bar->value() >= bar->maximum())
            bar->setValue(0);
        else
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // repaint() paints at once; update() would only queue a paint for an event loop that does
        // not run here.
        view.viewport()->repaint();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(ScrollStyledTableByPages)->Unit(benchmark::kMillisecond);

void RepaintBaseDialogWithHaloedFields(benchmark::State& state)
{
    BaseDialog dialog(QStringLiteral("settings.html"));
    auto* content = new QWidget;
    auto* form = new QFormLayout(content);
    for (int i = 0; i < kHaloedFields; ++i)
        form->addRow(QStringLiteral("Field %1").arg(i), new QLineEdit(QStringLiteral("%1 mm").arg(i * 18)));
    dialog.setContentWidget(content, QString());
    dialog.resize(600, 900);
    dialog.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        dialog.repaint();
    state.counters["fields"] = kHaloedFields;
}
BENCHMARK(RepaintBaseDialogWithHaloedFields)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    // Set before QApplication is built, which is when Qt picks its platform; a value from the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Comes after QApplication, which on Unix takes the locale from the environment and would undo
    // it.
    std::setlocale(LC_NUMERIC, "C");
    initUiResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
