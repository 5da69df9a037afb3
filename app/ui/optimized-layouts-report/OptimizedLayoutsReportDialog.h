#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/optimized-layouts-report/Ui_OptimizedLayoutsReportWidget.h"

#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class CuttingLayoutWidget;
class OLRTableWidget;
class OptimizationResults;
class QPainter;
class QPrinter;

// The optimized layouts report: asks for the material groups, cuts them with a hidden cutting
// layout widget of its own and shows one stock sheet per page (its material row, its parts and
// the layout picture), filtered by material type; prints the layouts through a preview or
// saves them as PDF with the page header and footer of the report template.
class OptimizedLayoutsReportDialog : public BaseDialog
{
    Q_OBJECT
public:
    struct PageData
    {
        QStringList materialRow;
        QVector<QStringList> partRows;
        // Only the picture as shown: the full-size one is rendered again when printed.
        QPixmap scaledPreview;
        QSize previewSize;
    };

    // The groups step, then the report run modally; -1 when the groups step is cancelled.
    static int launch(QWidget* parent);

    explicit OptimizedLayoutsReportDialog(QWidget* parent = nullptr);
    ~OptimizedLayoutsReportDialog() override;

    // The material groups dialog; when accepted its groups are cut and the pages built.
    bool checkMaterialGroups();
    // The sheets under the material type filter, with each kept sheet's unfiltered index
    // (none recorded when every type is shown).
    void getOptimizationRezult(OptimizationResults& results, std::vector<int>& indexes) const;
    // The layout of a sheet of the unfiltered results, or the placeholder picture.
    void loadPreview(int sheet, QPixmap& preview);
    // The layouts of the printer's page range, each from a new page.
    void print(QPrinter& printer);

    const std::vector<PageData>& pages() const { return m_pages; }
    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    CuttingLayoutWidget& dataProvider() const { return *m_dataProvider; }
    const Ui_OptimizedLayoutsReportWidget& form() const { return m_form; }

public slots:
    void reloadData();

private slots:
    void onSave();
    void onPreviewAndPrint();
    void onPreviousPage();
    void onNextPage();
    void onMaterialTypeChanged(int index);
    void onWireframeStateChanged(int state);
    void onShowDimensionsStateChanged(int state);
    void onPrint(QPrinter* printer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupUserInterface();
    void setupDataProvider();
    void connectControls();
    PageData makePage(const OptimizationResults& results, int sheet) const;
    int unfilteredIndex(const std::vector<int>& indexes, int page) const;
    void reloadPreviews();
    void rescalePreviews();
    void renderScaledPreview(PageData& page, int sheet, int width);
    int previewWidth() const;
    void showPage(int page);
    void onPageChanged(int page);

    void printLayout(QPainter& painter, QPrinter& printer, int page, int sheet);
    std::unique_ptr<OLRTableWidget> printCopy(const OLRTableWidget& screen, const QVector<QStringList>& rows) const;
    std::vector<std::unique_ptr<OLRTableWidget>> splitRows(const OLRTableWidget& parts, int room, int pageHeight) const;
    static double pictureScale(const QSizeF& picture, const QSizeF& body, int tablesHeight);
    static QRectF startPage(QPainter& painter, OLRTableWidget& table, const QRectF& page, int pageNumber);
    static void drawAt(QPainter& painter, OLRTableWidget& table, const QRectF& page, double y, const QRectF& clip);

    Ui_OptimizedLayoutsReportWidget m_form;
    std::unique_ptr<CuttingLayoutWidget> m_dataProvider;
    int m_currentPage = -1;
    int m_pageCount = 0;
    std::vector<PageData> m_pages;
    QString m_lastSaveFolder;
};
