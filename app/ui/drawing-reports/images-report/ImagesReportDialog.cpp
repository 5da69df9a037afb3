#include "ui/drawing-reports/images-report/ImagesReportDialog.h"

#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Model/IEntity.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "ui/drawing-reports/images-report/ReportContainers.h"

#include "Object.h"
#include "View.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

namespace {

constexpr int kImageMargin = 3;

IUserPrompt& prompt() { return CController::getController()->prompt(); }

bool isListedContainer(int type)
{
    switch (type) {
    case eAssemblyItem:
    case eHardwareInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer:
    case eDoorInAssembly:
    case eDrawerInAssembly:
        return true;
    default:
        return false;
    }
}

QString sideTitle(int viewType)
{
    switch (viewType) {
    case render::View::VT_BACK:
        return ImagesReportDialog::tr("Back");
    case render::View::VT_FRONT:
        return ImagesReportDialog::tr("Front");
    case render::View::VT_TOP:
        return ImagesReportDialog::tr("Top");
    case render::View::VT_BOTTOM:
        return ImagesReportDialog::tr("Bottom");
    case render::View::VT_LEFT:
        return ImagesReportDialog::tr("Left");
    case render::View::VT_RIGHT:
        return ImagesReportDialog::tr("Right");
    default:
        return QString();
    }
}

} // namespace

ImagesReportDialog::ImagesReportDialog(QWidget* parent) : BaseDialog(QString(), parent)
{
    setupUserInterface();
    m_printing.setupPaperFormats();
    setupContainers();
}

void ImagesReportDialog::setupUserInterface()
{
    setRichTitle(tr("<b>Report &gt;</b> 2D Images"));
    m_ui.setupUi(contentWidget());
    setupContentWidgetStyle(QStringLiteral(":/styles/images-report"));
    setMinimumSize(500, 450);
    connect(m_ui.saveButton, &QPushButton::clicked, this, &ImagesReportDialog::onSave);
    connect(m_ui.previewAndPrintButton, &QPushButton::clicked, this, &ImagesReportDialog::onPreviewAndPrint);
    auto* entries = new EntryGuard(this);
    entries->watch({m_ui.gridColumnsSpinBox, m_ui.gridRowsSpinBox});
    entries->guard(m_ui.saveButton);
    entries->guard(m_ui.previewAndPrintButton);
    entries->addReasonLine(contentWidget());
}

void ImagesReportDialog::setupContainers()
{
    m_ui.containerComboBox->clear();
    m_objects.clear();
    for (const ReportContainers::Entry& entry :
         ReportContainers::list([](IEntity& entity) { return isListedContainer(entity.getType()); })) {
        m_objects.push_back(entry.object);
        m_ui.containerComboBox->addItem(entry.text);
    }
    if (m_ui.containerComboBox->count() > 0)
        m_ui.containerComboBox->setCurrentIndex(0);
}

std::vector<int> ImagesReportDialog::getSelectedViews() const
{
    const std::pair<QCheckBox*, int> sides[] = {
        {m_ui.backViewRadioButton, render::View::VT_BACK},     {m_ui.frontViewRadioButton, render::View::VT_FRONT},
        {m_ui.topViewRadioButton, render::View::VT_TOP},       {m_ui.bottomViewRadioButton, render::View::VT_BOTTOM},
        {m_ui.leftViewRadioButton, render::View::VT_LEFT},     {m_ui.rightViewRadioButton, render::View::VT_RIGHT},
    };
    std::vector<int> views;
    for (const auto& [button, type] : sides)
        if (button->isChecked())
            views.push_back(type);
    return views;
}

bool ImagesReportDialog::hasSelectedViews() const
{
    if (!getSelectedViews().empty())
        return true;
    prompt().inform(QStringLiteral("Select Views"),
                    QStringLiteral("Please select at least one View before generating the report."));
    return false;
}

void ImagesReportDialog::onSave()
{
    if (hasSelectedViews())
        m_printing.save([this](QPrinter* printer) { onPrint(printer); });
}

void ImagesReportDialog::onPreviewAndPrint()
{
    if (hasSelectedViews())
        m_printing.previewAndPrint(this, [this](QPrinter* printer) { onPrint(printer); });
}

void ImagesReportDialog::onPrint(QPrinter* printer)
{
    const int index = m_ui.containerComboBox->currentIndex();
    render::Object* container = index >= 0 && index < static_cast<int>(m_objects.size()) ? m_objects[index] : nullptr;
    const std::vector<int> targets = getSelectedViews();
    setCursor(Qt::WaitCursor);
    reporting::DrawingPages::compose(
        *printer, container ? static_cast<int>(targets.size()) : 0, m_ui.gridColumnsSpinBox->count(),
        m_ui.gridRowsSpinBox->count(),
        [&](QPainter& painter, const reporting::DrawingPages::Cell& cell) { render(painter, container, targets, cell); });
    setCursor(Qt::ArrowCursor);
}

void ImagesReportDialog::render(QPainter& painter, render::Object* container, const std::vector<int>& targets,
                                const reporting::DrawingPages::Cell& cell) const
{
    const QRectF rect = cell.rect();
    const int type = targets.at(static_cast<size_t>(cell.index));
    const QString title = sideTitle(type);
    const QRectF titleRect = painter.boundingRect(rect, Qt::AlignHCenter, title);
    const double titleHeight = titleRect.height();
    const QRect titleBar(static_cast<int>(rect.left()), static_cast<int>(rect.top()), static_cast<int>(rect.width()),
                         static_cast<int>(titleHeight));
    painter.fillRect(titleBar, QColor(240, 240, 240));
    painter.drawText(QPoint(static_cast<int>(rect.left() + rect.width() / 2 - titleRect.width() / 2),
                            static_cast<int>(rect.top() + titleHeight)),
                     title);
    painter.drawRect(rect);
    painter.drawRect(titleBar);

    OgreViewLayout* layout = OgreViewLayout::ms_pInstance;
    if (!layout)
        return;
    const QSize size(cell.width - 2 * kImageMargin, static_cast<int>(cell.height - 2 * kImageMargin - titleHeight));
    const QPixmap picture =
        ViewUtils::getSidePicture(container, *layout, static_cast<render::View::ViewType>(type), size);
    layout->zoomToFit();
    QCoreApplication::processEvents();
    if (!picture.isNull())
        painter.drawPixmap(static_cast<int>(rect.left() + kImageMargin),
                           static_cast<int>(rect.top() + kImageMargin + titleHeight), picture);
}
