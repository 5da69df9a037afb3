/*
 * Lets the user tick drawings of one container and draws each in a cell at an automatic, manual or
 * cropped-area scale. Choosing a container reloads the table of drawings; the ids ticked there
 * become the targets the base class counts and hands back to render cell by cell. render looks
 * each id up in the container chosen in the box and turns the fields into the options of the cell
 * painter. The scale mode and the manual scale live in static members, so a later dialog of the
 * same run starts with the last ones recorded.
 */
#include "ui/drawing-reports/images-report/images_report_dialog_drawings.h"

#include "ui/help/CHelpFilter.h"
#include "Utils/EditLimits.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "Model/DALUtils.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IModel.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "commands/CController.h"
#include "ui/drawing-reports/images-report/ReportContainers.h"
#include "ui/drawing-reports/shop-drawings/DrawingCell.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableModel.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"

#include "Views/OgreView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace reporting {

// Shared by all dialogs of this class and not written to the settings file: closeEvent records the
// scale value, on_scale_toggled the mode.
double images_report_dialog_drawings::m_scale_value = 15.0;
int images_report_dialog_drawings::m_button_index = 0;

namespace {

constexpr int kSpacing = 5;

// These are the ids of the buttons in the scale group, so they have to match the order of the
// modes table in create_components.
enum ScaleMode
{
    kAutomatic = 0,
    kManual = 1,
    kCropped = 2,
};

} // namespace

// Reads the reduction factor from the bracketed part of a menu entry, not from the scale before
// it. "Common 1:20     (1/20 Size)" leaves "1/20 Size)", from which the digits between the slash
// and the blank give 20. Full, Half and Quarter have no digits and are matched by word. A text
// without brackets gives 0.
double parseScale(const QString& text)
{
    const int open = text.indexOf(QLatin1Char('('));
    const int close = text.indexOf(QLatin1Char(')'));
    const QString size = text.mid(open + 1, close - open);
    if (size.startsWith(QLatin1String("Full")))
        return 1;
    if (size.startsWith(QLatin1String("Half")))
        return 2;
    if (size.startsWith(QLatin1String("Quarter")))
        return 4;
    // Skips the two characters "1/" and stops at the blank: in "1/48 Size)" the blank is at 4, so
    // two characters, "48", are taken.
    const QString number = size.mid(2, size.indexOf(QLatin1Char(' ')) - 2);
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}

// The bracketed size must keep the form parseScale reads, as it alone sets the value. Architect
// entries name the length on paper that stands for one foot: 1/4 inch to 12 inches is 12 / 0.25 =
// 48, hence "1/48 Size".
QStringList images_report_dialog_drawings::scaleEntries()
{
    const QString gap = QStringLiteral("     ");
    QStringList entries;
    const std::pair<const char*, const char*> common[] = {
        {"1:1", "Full Size"},   {"1:2", "Half Size"},   {"1:4", "Quarter Size"},  {"1:5", "1/5 Size"},
        {"1:10", "1/10 Size"}, {"1:20", "1/20 Size"}, {"1:50", "1/50 Size"},     {"1:100", "1/100 Size"},
    };
    for (const auto& [scale, size] : common)
        entries << QStringLiteral("Common %1%2(%3)").arg(QLatin1String(scale), gap, QLatin1String(size));
    // The empty entry stands for the line between the two groups; show_scales turns it into a
    // separator.
    entries << QString();
    const std::pair<const char*, const char*> architect[] = {
        {"12 inches", "Full Size"},   {"6 inches", "Half Size"},  {"3 inches", "Quarter Size"},
        {"1-1/2 inches", "1/8 Size"}, {"1 inch", "1/12 Size"},    {"3/4 inch", "1/16 Size"},
        {"1/2 inch", "1/24 Size"},    {"3/8 inch", "1/32 Size"},  {"1/4 inch", "1/48 Size"},
        {"1/8 inch", "1/96 Size"},    {"3/32 inch", "1/128 Size"},
    };
    for (const auto& [scale, size] : architect)
        entries << QStringLiteral("Architect %1\"%2(%3)").arg(QLatin1String(scale), gap, QLatin1String(size));
    return entries;
}

images_report_dialog_drawings::images_report_dialog_drawings(QWidget* parent, int viewNumber)
    : images_report_dialog_base(parent)
{
    installEventFilter(new CHelpFilter(QStringLiteral("dimensioningdrawingsreport.html"), this));
    images_report_dialog_drawings::create_components();
    images_report_dialog_drawings::make_connections();
    images_report_dialog_drawings::do_layout();
    // Runs here and not in the base constructor, where isEntityFiltered would not yet be this
    // class's version and containers without drawings would be listed.
    initialize_objects_box();
    // Filling the box signalled its first item before the entity map had it, and setting index 0
    // again sends no signal, so the table is loaded by hand.
    on_combo_change(0);
    // The remembered mode was checked before the buttons were connected; this call brings the
    // scale fields in line with it.
    on_scale_toggled(true);
    if (viewNumber != -1)
        setup_for_view(viewNumber);
    setWindowTitle(QStringLiteral("Shop Drawings"));
}

void images_report_dialog_drawings::create_components()
{
    m_drawings = new DrawingsTableView(this);
    m_drawings->setObjectName(QStringLiteral("drawingList"));
    m_drawings->setMinimumSize(320, 180);
    m_metric = new QRadioButton(QStringLiteral("Metric"), this);
    m_imperial = new QRadioButton(QStringLiteral("Imperial"), this);
    m_imperial->setChecked(true);
    // A scale is a plain number, never a length.
    m_scale = new NumberSpinBox(EditLimits::kDrawingScaleDecimals, EditLimits::kDrawingScale.lowest,
                                EditLimits::kDrawingScale.highest, this);
    m_scale->setObjectName(QStringLiteral("scaleSpinBox"));
    m_scale->setValue(m_scale_value);
    // Adds the scale to the fields whose refused entries hold back Save, Print and Preview.
    m_entries->watch(m_scale);
    m_print_scale = new QCheckBox(tr("Print Scale"), this);
    m_print_scale->setObjectName(QStringLiteral("printScaleCheckBox"));
    m_wireframe->insertItem(0, tr("View-defined"));
    // Inserting at the front moves the current choice "On" to index 1, so the new entry has to be
    // selected explicitly. render relies on it being index 0.
    m_wireframe->setCurrentIndex(0);
    m_scale_modes = new QButtonGroup(this);
    m_scale_modes->setExclusive(true);
    const std::pair<QString, const char*> modes[] = {
        {tr("Automatic Scale"), "automaticScaleRadioButton"},
        {tr("Manual Scale"), "manualScaleRadioButton"},
        {tr("Cropped Area"), "croppedAreaScaleRadioButton"},
    };
    for (int id = 0; id < 3; ++id) {
        auto* button = new QRadioButton(modes[id].first, this);
        button->setObjectName(QString::fromLatin1(modes[id].second));
        m_scale_modes->addButton(button, id);
    }
    // An index that is no button id gives null, and no mode is checked.
    if (QAbstractButton* last = m_scale_modes->button(m_button_index))
        last->setChecked(true);
    m_scales_menu = new QToolButton(this);
    m_scales_menu->setText(QStringLiteral("..."));
    m_scales_menu->setStyleSheet(QStringLiteral("min-width: 16px; max-width: 16px;"));
    m_unit_boxes = new QCheckBox(tr("Show unit boxes"), this);
    m_unit_boxes->setChecked(true);
}

void images_report_dialog_drawings::make_connections()
{
    connect(m_objects, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &images_report_dialog_drawings::on_combo_change);
    for (QAbstractButton* button : m_scale_modes->buttons())
        connect(button, &QAbstractButton::toggled, this, &images_report_dialog_drawings::on_scale_toggled);
    connect(m_scales_menu, &QToolButton::clicked, this, &images_report_dialog_drawings::show_scales);
}

void images_report_dialog_drawings::do_layout()
{
    auto* units = new QGroupBox(QStringLiteral("Units"), this);
    auto* unitsLayout = new QVBoxLayout(units);
    // The group box becomes the parent of both unit buttons, so they exclude each other there; the
    // scale buttons are kept exclusive by their own group.
    unitsLayout->addWidget(m_metric);
    unitsLayout->addWidget(m_imperial);
    auto* settings = new QHBoxLayout;
    settings->setSpacing(kSpacing);
    settings->addLayout(pageLayout());
    settings->addLayout(gridLayout());
    settings->addWidget(units);
    auto* scale = new QGroupBox(tr("Drawing Scale"), this);
    auto* scaleGrid = new QGridLayout(scale);
    scaleGrid->addWidget(m_scale_modes->button(kAutomatic), 0, 0);
    scaleGrid->addWidget(m_print_scale, 1, 0);
    scaleGrid->addWidget(m_scale_modes->button(kCropped), 0, 1);
    scaleGrid->addWidget(m_scale_modes->button(kManual), 0, 2);
    scaleGrid->addWidget(m_scale, 1, 2);
    scaleGrid->addWidget(m_scales_menu, 1, 3);
    auto* buttons = new QHBoxLayout;
    addOutputButtons(*buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->addWidget(m_drawings);
    layout->addLayout(settings);
    layout->addLayout(containerLayout());
    layout->addWidget(m_unit_boxes);
    layout->addWidget(scale);
    layout->addLayout(buttons);
}

bool images_report_dialog_drawings::isEntityFiltered(IEntity* entity)
{
    // True means left out, the reverse of what holdsDrawings answers.
    return !ReportContainers::holdsDrawings(*entity);
}

void images_report_dialog_drawings::on_combo_change(int index)
{
    // An index without an entity, such as -1 for an empty box, gives a null collection to reload.
    m_drawings->reload(dynamic_cast<CDimensionDrawingMixinCollection*>(m_entities.value(index)));
}

void images_report_dialog_drawings::setup_for_view(int viewNumber)
{
    IEntity* current = getDrawingEntity(CController::getController()->accessModel());
    m_objects->setCurrentIndex(indexOf(current));
    OgreViewLayout* layout = OgreViewLayout::ms_pInstance;
    auto* drawings = dynamic_cast<CDimensionDrawingMixinCollection*>(current);
    if (!layout || !drawings || viewNumber < 1 || viewNumber > OgreViewLayout::kCellCount ||
        !layout->getOgreView(viewNumber))
        return;
    m_drawings->reload(drawings);
    // View numbers start at 1 and index this container directly; the range test above comes first
    // because at() throws on a bad index.
    const int shown = drawings->openDrawingPerView.at(static_cast<size_t>(viewNumber));
    DrawingsTableModel* model = m_drawings->drawingsModel();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->getItem(row).id == shown)
            model->setItemChecked(row, true);
}

void images_report_dialog_drawings::on_scale_toggled(bool checked)
{
    // One change of mode toggles two buttons, the old one off and the new one on; only the second
    // call acts.
    if (!checked)
        return;
    const bool manual = m_scale_modes->button(kManual)->isChecked();
    m_scale->setEnabled(manual);
    m_scales_menu->setEnabled(manual);
    // Automatic and manual switch the printed scale on, though the user may clear it afterwards;
    // cropped area leaves the box as it is.
    if (!m_scale_modes->button(kCropped)->isChecked())
        m_print_scale->setChecked(true);
    m_button_index = m_scale_modes->checkedId();
}

void images_report_dialog_drawings::show_scales()
{
    QMenu menu(this);
    for (const QString& entry : scaleEntries()) {
        if (entry.isEmpty())
            menu.addSeparator();
        else
            menu.addAction(entry);
    }
    // A menu closed without a choice returns null, and the scale keeps its value.
    if (QAction* chosen = menu.exec(m_scales_menu->mapToGlobal(QPoint(0, 0))))
        m_scale->setValue(parseScale(chosen->text()));
}

std::vector<int> images_report_dialog_drawings::get_target_list(int* count, int* columns, int* rows)
{
    return withGrid(m_drawings->getSelectedDrawingIDs(), count, columns, rows);
}

void images_report_dialog_drawings::closeEvent(QCloseEvent* event)
{
    m_scale_value = m_scale->value();
    event->accept();
}

void images_report_dialog_drawings::render(QPainter& painter, render::Object* object, const std::vector<int>& targets,
                                           const DrawingPages::Cell& cell)
{
    auto* drawings = dynamic_cast<CDimensionDrawingMixinCollection*>(m_entities.value(m_objects->currentIndex()));
    // The cell index runs over the same list the cell count came from, so it is a valid position
    // in targets. An id the container does not know leaves the cell empty.
    auto* drawing = drawings ? dynamic_cast<CDimensionDrawing*>(
                                   drawings->getDimensionDrawingByID(targets.at(static_cast<size_t>(cell.index))))
                             : nullptr;
    if (!drawing)
        return;
    IModel* model = CController::getController()->accessModel();
    DrawingCell::Options options;
    const int mode = m_scale_modes->checkedId();
    options.mode = mode == kManual    ? DrawingScale::Mode::Manual
                   : mode == kCropped ? DrawingScale::Mode::CroppedArea
                                      : DrawingScale::Mode::Automatic;
    options.manualScale = m_scale->value();
    options.imperial = model->getCurrentUnits() == eUnits::eImperial;
    options.labelled = m_print_scale->isChecked();
    // The Imperial button decides only about fractions, and only when the view's own settings are
    // not in use; the units themselves come from the model.
    if (!useViewSettings())
        options.fractions = m_imperial->isChecked();
    const int wireframe = m_wireframe->currentIndex();
    // Index 0 takes the wireframe state of each drawing, so one report can mix both; On and Off
    // apply to every cell.
    options.wireframe = wireframe == 0 ? drawing->getWireframe() : m_wireframe->currentText() == tr("On");
    options.unitBoxes = m_unit_boxes->isChecked();
    options.fontSize = DALUtils::getDimensionFontSize(model->getCurrentProject());
    DrawingCell::paint(painter, cell.rect(), get_view_text(drawing->getViewType()), *drawing, object, options,
                       cell.millimetresPerDot);
}

} // namespace reporting
