/*
 * Lays out one profile kind's page and moves a record between it and the boxes: this class handles
 * the position along the edge, and the section made for the kind handles the dimensions and side.
 * Totals flow down to both parts and must be set before a record is shown, because the missing
 * values are worked out from them. Reading back writes the boxes into the record first and then
 * checks the length sum, the section's rules and the fit on the board.
 */
#include "ContouringProfileSetupPage.h"

#include "ContouringBullNoseSection.h"
#include "ContouringChamferSection.h"
#include "ContouringRomanSection.h"
#include "ContouringRoundingSection.h"
#include "ContouringVGrooveSection.h"
#include "JoineryPageParts.h"
#include "SetupPageWidgets.h"
#include "SetupRowGroup.h"

#include "Board.h"
#include "Model/CContouring.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/eContouringType.h"
#include "Widgets/FractionSpinBox.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Shown as the total length of a hole's wall, which has no ends to measure between.
const QChar kInfinity(0x221E);
// A stored length 0 is the whole edge.
constexpr double kWholeEdge = 1e-6;

// Round over and cove share the rounding section, so they take the default branch. The section
// becomes a child of the page, which deletes it.
ContouringProfileSection* makeSection(int type, AbstractSetupPage& page, QBoxLayout& layout)
{
    switch (type) {
    case eContouringChamfer: return new ContouringChamferSection(page, layout);
    case eContouringVGroove: return new ContouringVGrooveSection(page, layout);
    case eContouringRoundOverWitt: return new ContouringBullNoseSection(page, layout);
    case eContouringRoman: return new ContouringRomanSection(page, layout);
    default: return new ContouringRoundingSection(page, layout);
    }
}
} // namespace

// An unknown kind gives an empty name, so no style sheet rule for a named page matches it.
QString ContouringProfileSetupPage::pageName(int contouringType)
{
    switch (contouringType) {
    case eContouringRoundOver: return QStringLiteral("roundOverPage");
    case eContouringCove: return QStringLiteral("covePage");
    case eContouringChamfer: return QStringLiteral("chamferPage");
    case eContouringVGroove: return QStringLiteral("vGroovePage");
    case eContouringRoundOverWitt: return QStringLiteral("bullNosePage");
    case eContouringRoman: return QStringLiteral("romanPage");
    default: return QString();
    }
}

ContouringProfileSetupPage::ContouringProfileSetupPage(int contouringType, QWidget* parent)
    : AbstractContouringSetupPage(parent)
    , m_type(contouringType)
{
    setObjectName(pageName(contouringType));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SetupPageWidgets::addPreviewLabel(*layout, this)->setAccessibleName(QStringLiteral("contouringPreviewLabel"));
    // The rows along the edge sit in their own widget so that they can be disabled together for a
    // hole.
    m_lengthContainer = new QWidget(this);
    m_lengthContainer->setObjectName(QStringLiteral("horizontalParametersContainerWidget"));
    auto* along = new QVBoxLayout(m_lengthContainer);
    along->setContentsMargins(0, 0, 0, 0);
    SetupRowGroup::Description description;
    description.totalCaptionName = QStringLiteral("horizontalSectionSummaryLabel");
    description.totalCaption = tr("Total Length: ");
    description.totalValueName = QStringLiteral("horizontalSectionSummaryValueLabel");
    description.rows = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    description.autoCenterName = QStringLiteral("horizontalAutoCenterCheckBox");
    description.autoCenterText = tr("Automatically center value B");
    description.message = QString::fromLatin1(JoineryPageParts::kHorizontalValuesErrorMessage);
    m_length = new SetupRowGroup(*this, *along, description);
    layout->addWidget(m_lengthContainer);
    SetupPageWidgets::addGap(*layout);
    auto* summaries = new QVBoxLayout;
    summaries->setSpacing(0);
    m_thicknessLabel = SetupPageWidgets::addSummaryRow(*summaries, QStringLiteral("verticalSectionSummaryLabel"),
                                                       tr("Total Thickness: "),
                                                       QStringLiteral("verticalSectionSummaryValueLabel"), this);
    m_depthLabel = SetupPageWidgets::addSummaryRow(*summaries, QStringLiteral("depthSectionSummaryLabel"),
                                                   tr("Total Depth: "), QStringLiteral("depthSectionSummaryValueLabel"),
                                                   this);
    layout->addLayout(summaries);
    // Made after the totals are in the layout, since the section adds its rows to the end of it;
    // the stretch then keeps everything at the top.
    m_section = makeSection(contouringType, *this, *layout);
    layout->addStretch();
}

void ContouringProfileSetupPage::resetUI()
{
    m_length->reset();
    m_section->reset();
}

void ContouringProfileSetupPage::updateUIForBoard(render::Board* board)
{
    // Without a board, -1 empties the switch's labels.
    m_section->setOrientation(board ? board->getBoardOrientation() : -1);
}

void ContouringProfileSetupPage::setTotalLength(double length)
{
    // Kept as well as shown: loading a record and checking it both need the number.
    m_totalLength = length;
    m_length->setTotal(length);
}

void ContouringProfileSetupPage::setTotalThickness(double thickness)
{
    // The text is formatted once, so the representation has to be set before the total; a later
    // switch does not rewrite this label.
    m_thicknessLabel->setText(FractionSpinBox::s_textFromValue(thickness, isFractional()));
    m_section->setTotalThickness(thickness);
}

void ContouringProfileSetupPage::setTotalDepth(double depth)
{
    m_depthLabel->setText(FractionSpinBox::s_textFromValue(depth, isFractional()));
    // One reach without a name, so the section's messages come without an edge in front.
    m_section->setReaches({{QString(), depth}});
}

void ContouringProfileSetupPage::setValueRepresentation(bool fractional)
{
    // The base class goes first.
    AbstractContouringSetupPage::setValueRepresentation(fractional);
    m_length->setImperial(fractional);
    m_section->setImperial(fractional);
}

bool ContouringProfileSetupPage::isAlternativeSideSelected() const
{
    return m_section->isAlternativeSideSelected();
}

// Fills A, B and C from offset and length. On a total of 800, offset 100 and length 500 leave 200
// for C; offset 0 and a stored length 0 give 0, 800 and 0.
void ContouringProfileSetupPage::updateUIFromContouring(const CContouring& contouring)
{
    const double offset = contouring.getOffset();
    const double length = std::abs(contouring.getLenght()) < kWholeEdge ? m_totalLength : contouring.getLenght();
    m_length->setValues(offset, length, m_totalLength - offset - length);
    m_length->refreshValidity();
    m_section->show(contouring);
}

// The record is already changed when a rule refuses it, so callers should pass one they can throw
// away, as the form does.
bool ContouringProfileSetupPage::createContouringFromUI(CContouring& contouring, QString& message) const
{
    m_section->write(contouring);
    // Offset and length are stored; Value C is not, because it follows from the total. That is why
    // the sum has to be checked before the record is accepted.
    contouring.setOffset(m_length->box(0)->value());
    contouring.setLenght(m_length->box(1)->value());
    if (!m_length->addsUp()) {
        message = m_length->message();
        return false;
    }
    // The rules run in turn and the first failure supplies the message, so the length sum is
    // reported before the section's rules.
    if (!m_section->holds(&message))
        return false;
    return CModelVerificationRoutines::checkContouringWithinBoard(&contouring, m_totalLength, message);
}

// For a hole the rows are locked but keep their values, which are still read back. Enabling does
// not restore the total's text; setTotalLength does.
void ContouringProfileSetupPage::enableHorizontalParameters(bool enable)
{
    m_lengthContainer->setEnabled(enable);
    if (!enable)
        m_length->totalLabel()->setText(QString(kInfinity));
}
