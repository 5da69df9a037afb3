#pragma once

#include <QPixmap>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QPainter;
class QPrinter;

namespace reporting {

class reporting_table_widget;
class table_print_view;

// Fills a report table with the rows (the first one the labels) and shows it in the view,
// white and without scroll bars.
void initialize_table(reporting_table_widget& table, table_print_view& view, const QVector<QStringList>& rows);

// One page of the second optimized layouts report window: the material table, the parts
// table and the layout picture, on screen and on a printer.
class report_page_viewer_widget : public QWidget
{
    Q_OBJECT
public:
    // Each table's first row holds its labels.
    report_page_viewer_widget(const QVector<QStringList>& top, const QVector<QStringList>& bottom,
                              const QPixmap& picture, QWidget* parent = nullptr);
    ~report_page_viewer_widget() override;

    // Paints the page onto the printer from its current page on; a parts table too long for
    // the room left goes on over further pages, numbered from 2.
    void draw_widget(QPainter& painter, QPrinter& printer);
    void adjustWidgetSize();
    // The parts rows in runs: the first fits the room, each further one a whole page; every
    // run starts with the label row. A row taller than a page makes a run of its own.
    std::vector<QVector<QStringList>> split_table(int room, int pageHeight) const;

    table_print_view& topView() const { return *m_topView; }
    table_print_view& bottomView() const { return *m_bottomView; }
    const QPixmap& picture() const { return m_picture; }

private:
    void drawBottomRun(QPainter& painter, QPrinter& printer, const QVector<QStringList>& rows, double y,
                       const QRectF& clip) const;

    QVector<QStringList> m_bottomRows;
    QPixmap m_picture;
    std::unique_ptr<reporting_table_widget> m_topData;
    std::unique_ptr<reporting_table_widget> m_bottomData;
    table_print_view* m_topView;
    table_print_view* m_bottomView;
    QLabel* m_pictureLabel;
};

} // namespace reporting
