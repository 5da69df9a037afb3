/*
 * Turns six side check boxes into a list of view types and paints one titled side picture per
 * cell. The list from get_target_list comes back to render, where the cell's index picks the side.
 * Checks are loaded from the shared report configuration during construction and written back in
 * on_cancel. Pictures are made through the main view layout, so rendering also touches the main
 * window's views.
 */
#include "ui/drawing-reports/images-report/images_report_dialog_views.h"

#include "ui/help/CHelpFilter.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Model/IEntity.h"
#include "Reporting/xml_configuration.h"

#include "View.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace reporting {

namespace {

constexpr int kMargin = 3;
constexpr int kSpacing = 10;

} // namespace

images_report_dialog_views::images_report_dialog_views(QWidget* parent) : images_report_dialog_base(parent)
{
    installEventFilter(new CHelpFilter(QStringLiteral("2dimagesreport.html"), this));
    // The order counts: the boxes have to exist before they are laid out and before stored
    // settings are applied to them. Virtual calls in a constructor reach only this class's
    // versions, which the qualified names make plain.
    images_report_dialog_views::create_components();
    images_report_dialog_views::do_layout();
    images_report_dialog_views::initialize_settings();
    initialize_objects_box();
    setWindowTitle(QStringLiteral("2D Images Report"));
}

void images_report_dialog_views::create_components()
{
    const auto box = [this](const QString& text, const char* name) {
        auto* check = new QCheckBox(text, this);
        check->setObjectName(QString::fromLatin1(name));
        return check;
    };
    m_top = box(tr("Top"), "topCheckBox");
    m_left = box(tr("Left"), "leftCheckBox");
    m_right = box(tr("Right"), "rightCheckBox");
    m_bottom = box(tr("Bottom"), "bottomCheckBox");
    m_front = box(tr("Front"), "frontCheckBox");
    m_back = box(tr("Back"), "backCheckBox");
    m_views = new QGroupBox(tr("Select views"), this);
    // The choice is matched by its translated text, here and again in render, so both places must
    // use the same words as the box's entries.
    m_wireframe->setCurrentText(tr("Off"));
}

void images_report_dialog_views::do_layout()
{
    auto* views = new QGridLayout(m_views);
    views->addWidget(m_back, 0, 0);
    views->addWidget(m_front, 0, 1);
    views->addWidget(m_top, 0, 2);
    views->addWidget(m_bottom, 1, 0);
    views->addWidget(m_left, 1, 1);
    views->addWidget(m_right, 1, 2);

    auto* left = new QVBoxLayout;
    left->setSpacing(kSpacing);
    left->addLayout(gridLayout());
    left->addLayout(pageLayout());
    auto* top = new QHBoxLayout;
    top->setSpacing(kSpacing);
    top->addLayout(left);
    top->addWidget(m_views);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    addOutputButtons(*buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->addLayout(top);
    layout->addLayout(containerLayout());
    layout->addLayout(buttons);
    layout->addStretch();
    setFixedSize(525, 290);
}

void images_report_dialog_views::initialize_settings()
{
    const xml_configuration* store = xml_configuration::get_instance();
    const views_configuration* views =
        store && store->images_settings ? store->images_settings->views.get() : nullptr;
    // Without stored view settings the boxes keep their initial unchecked state.
    if (!views)
        return;
    m_front->setChecked(views->front);
    m_back->setChecked(views->back);
    m_top->setChecked(views->top);
    m_bottom->setChecked(views->bottom);
    m_left->setChecked(views->left);
    m_right->setChecked(views->right);
}

bool images_report_dialog_views::isEntityFiltered(IEntity* entity)
{
    // False keeps an entity: assembly items, and hardware, doors and drawers inside them. Any
    // other type is filtered out, so a new printable type has to be added here.
    switch (entity->getType()) {
    case eAssemblyItem:
    case eHardwareInAssembly:
    case eDoorInAssembly:
    case eDrawerInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer:
        return false;
    default:
        return true;
    }
}

std::vector<int> images_report_dialog_views::get_target_list(int* count, int* columns, int* rows)
{
    // This table sets the order of the cells, whatever the order of the boxes on screen. With Top
    // and Back checked the list is VT_BACK, VT_TOP, so cell 0 shows the back and cell 1 the top.
    const std::pair<QCheckBox*, int> order[] = {
        {m_back, render::View::VT_BACK},   {m_bottom, render::View::VT_BOTTOM}, {m_front, render::View::VT_FRONT},
        {m_left, render::View::VT_LEFT},   {m_right, render::View::VT_RIGHT},   {m_top, render::View::VT_TOP},
    };
    std::vector<int> targets;
    for (const auto& [box, type] : order)
        if (box->isChecked())
            targets.push_back(type);
    return withGrid(std::move(targets), count, columns, rows);
}

void images_report_dialog_views::render(QPainter& painter, render::Object* object, const std::vector<int>& targets,
                                        const DrawingPages::Cell& cell)
{
    const QRectF rect = cell.rect();
    // The cell index must lie within the target list; at() throws for one beyond its end.
    const int type = targets.at(static_cast<size_t>(cell.index));
    const int titleHeight = paintTitleBand(painter, rect, get_view_text(type));
    OgreViewLayout* layout = OgreViewLayout::ms_pInstance;
    if (!layout)
        return;
    // Margins count on both sides and the title only in height: a 300 by 200 cell with a 20 high
    // title asks for a 294 by 174 picture.
    const QSize size(cell.width - 2 * kMargin, cell.height - 2 * kMargin - titleHeight);
    const QPixmap picture = ViewUtils::getSidePicture(object, *layout, static_cast<render::View::ViewType>(type), size,
                                                      m_wireframe->currentText() == tr("On"));
    // The main layout is fitted again after each side picture, and pending events are handled
    // before the next cell, so slots can run in the middle of a print.
    layout->zoomToFit();
    QCoreApplication::processEvents();
    if (!picture.isNull())
        painter.drawPixmap(static_cast<int>(rect.left() + kMargin), static_cast<int>(rect.top() + titleHeight + kMargin),
                           picture);
}

// Leaving by cancel still keeps the chosen sides, so that initialize_settings finds them when the
// dialog is next built.
void images_report_dialog_views::on_cancel()
{
    xml_configuration* store = xml_configuration::get_instance();
    // Each level is created only when absent, so image settings that already exist keep their
    // other values.
    if (!store->images_settings)
        store->images_settings = std::make_unique<images_report_configuration>();
    if (!store->images_settings->views)
        store->images_settings->views = std::make_unique<views_configuration>();
    views_configuration& views = *store->images_settings->views;
    views.front = m_front->isChecked();
    views.back = m_back->isChecked();
    views.top = m_top->isChecked();
    views.bottom = m_bottom->isChecked();
    views.left = m_left->isChecked();
    views.right = m_right->isChecked();
    // The base handler comes last, when the checks are already in the configuration.
    images_report_dialog_base::on_cancel();
}

} // namespace reporting
