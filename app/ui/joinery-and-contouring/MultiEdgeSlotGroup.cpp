/*
 * Builds and drives the block of widgets for one edge slot: a header with name and swatch, a depth
 * line and, on request, the rows along the edge. The constructor makes everything once and leaves
 * it hidden; show() fills it from an edge's record and hide() resets the rows and takes it off the
 * page. The same widgets are thus reused for whichever edge holds the slot next.
 */
#include "MultiEdgeSlotGroup.h"

#include "JoineryPageParts.h"
#include "SetupPageWidgets.h"
#include "SetupRowGroup.h"

#include "Widgets/FractionSpinBox.h"
#include "ui/widgets/ColorIndicatorWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Filled with the slot's colour: red 255, green 0 and blue 127 give "color: rgb(255, 0, 127);".
const char* const kEdgeNameStylesheetTemplate = "color: rgb(%1, %2, %3);";
}

QString MultiEdgeSlotGroup::letter(AbstractMultiEdgeSetupPage::Slot slot)
{
    // The offset from EdgeA is added to 'A', so EdgeC, two further on, gives "C". This relies on
    // the slots having consecutive values.
    return QString(QChar('A' + (slot - AbstractMultiEdgeSetupPage::EdgeA)));
}

MultiEdgeSlotGroup::MultiEdgeSlotGroup(AbstractMultiEdgeSetupPage& page, QBoxLayout& layout,
                                       AbstractMultiEdgeSetupPage::Slot slot, bool alongTheEdge)
    : QObject(&page)
{
    // Goes in front of the object names so that the four groups on a page stay distinct, for
    // example "edgeBNameLabel" for EdgeB.
    const QString prefix = QStringLiteral("edge") + letter(slot);
    m_widget = new QWidget(&page);
    m_widget->setObjectName(prefix + QStringLiteral("SettingWidget"));
    m_widget->setAccessibleName(QStringLiteral("slotSettingsWidget"));
    auto* group = new QVBoxLayout(m_widget);
    group->setSpacing(2);
    group->setContentsMargins(0, 16, 0, 0);
    auto* header = new QWidget(m_widget);
    header->setObjectName(prefix + QStringLiteral("SettingsHeaderWidget"));
    header->setAccessibleName(QStringLiteral("headerWidget"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setSpacing(0);
    headerRow->setContentsMargins(5, 5, 5, 5);
    // A caption to start with; show() replaces it with the edge's own name.
    m_name = new QLabel(AbstractSetupPage::tr("Edge %1").arg(letter(slot)), header);
    m_name->setObjectName(prefix + QStringLiteral("NameLabel"));
    m_name->setAccessibleName(QStringLiteral("edgeNameLabel"));
    // The name takes the spare width, which pushes the fixed-size swatch to the right end of the
    // header.
    m_name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_swatch = new ColorIndicatorWidget(header);
    m_swatch->setObjectName(prefix + QStringLiteral("ColorIndicatorWidget"));
    m_swatch->setFixedSize(12, 12);
    headerRow->addWidget(m_name);
    headerRow->addWidget(m_swatch);
    group->addWidget(header);
    m_depth = JoineryPageParts::addDepthSummary(page, *group, prefix);
    // Without this branch m_rows stays null, which is why show(), hide() and the users of rows()
    // test it.
    if (alongTheEdge) {
        SetupRowGroup::Description description;
        description.totalCaptionName = QStringLiteral("totalLengthLabel");
        description.totalCaption = AbstractSetupPage::tr("Total Length: ");
        description.totalValueName = QStringLiteral("totalLengthValueLabel");
        description.rows = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        description.autoCenterName = QStringLiteral("horizontalAutoCenterCheckBox");
        description.autoCenterText = AbstractSetupPage::tr("Automatically center Value B");
        description.message = QString::fromLatin1(JoineryPageParts::kHorizontalValuesErrorMessage);
        m_rows = new SetupRowGroup(page, *group, description, prefix);
    }
    layout.addWidget(m_widget);
    m_widget->hide();
}

void MultiEdgeSlotGroup::show(const AbstractMultiEdgeSetupPage::SlotData& data, bool fractional)
{
    m_name->setText(data.edgeName);
    m_name->setStyleSheet(QString::fromLatin1(kEdgeNameStylesheetTemplate)
                              .arg(data.colour.red())
                              .arg(data.colour.green())
                              .arg(data.colour.blue()));
    m_swatch->setColor(data.colour);
    // The depth is turned into text here, so it keeps its notation until the next show(), while
    // the rows can be switched by setImperial().
    m_depth->setText(FractionSpinBox::s_textFromValue(data.availableDepth, fractional));
    if (m_rows) {
        m_rows->setImperial(fractional);
        m_rows->setTotal(data.edgeLength);
    }
    m_widget->show();
}

void MultiEdgeSlotGroup::hide()
{
    // The page's validity check looks at the rows of hidden groups too, so what a dropped edge
    // left in them must not linger.
    if (m_rows)
        m_rows->reset();
    m_widget->hide();
}
