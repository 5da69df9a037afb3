/*
 * Reports how much edge band a project needs per material, band thickness and band height. The
 * rows come from the database through reports_base, but the lengths are measured on the model. On
 * the first request for "Band Length", value has fill_values walk the current project and sum the
 * edge lengths in a nested map; later rows are looked up there. The map is filled once per report
 * object, so model changes after that need a new object.
 */
#include "Reporting/edge_banding_report.h"

#include "Reporting/reports_predefined_configurations.h"

#include "CurveWrapper.h"
#include "commands/Rounding.h"
#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CProject.h"
#include "Widgets/FractionSpinBox.h"

#include <cmath>

namespace reporting {
namespace {

// Half-open id range, 125 to 130, which must match what CReportTableProvider::nameRange gives for
// edge banding.
constexpr int kFirstId = 125;
constexpr int kEndId = 131;

// Two plain end points give the straight distance, for example 5 for offsets of 3 and 4. If either
// end is a spline point, the length comes from a curve through the start, the start's second
// tangent, the end's first tangent and the end, in that order. An edge lacking an end point counts
// as 0 and adds nothing to a total.
float edgeLength(CEdge& edge)
{
    CControlPoint* start = edge.getStartPoint(false);
    CControlPoint* end = edge.getEndPoint(false);
    if (!start || !end)
        return 0.0f;
    if (!start->getIsSpline() && !end->getIsSpline()) {
        const float dx = float(end->getLocationX()) - float(start->getLocationX());
        const float dy = float(end->getLocationY()) - float(start->getLocationY());
        return std::sqrt(dx * dx + dy * dy);
    }
    const geometry::CurveWrapper curve(
        Ogre::Vector2(float(start->getLocationX()), float(start->getLocationY())),
        Ogre::Vector2(float(start->getTangent2X()), float(start->getTangent2Y())),
        Ogre::Vector2(float(end->getTangent1X()), float(end->getTangent1Y())),
        Ogre::Vector2(float(end->getLocationX()), float(end->getLocationY())));
    return curve.getLength();
}

} // namespace

// Id 127 is "Material Id", the key by which value finds the lengths of a row. The unit system is
// read here once and stays fixed for this object; without a project, figures are written as
// non-imperial.
edge_banding_report::edge_banding_report(CDatabase* database) : reports_base(eEdgeBandingReport, {127}, database)
{
    const CProject* project = CProject::getCurrentProject();
    m_imperial = project && project->getUnits() == 1;
}

QSqlQuery edge_banding_report::execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                                             const QString& filter, QString* error)
{
    return reports_base::execute_query(fields, orderings, filter, kFirstId, kEndId, error);
}

QSqlQuery edge_banding_report::execute_information_query(QString*)
{
    return run_columns(id_range(kFirstId, kEndId));
}

// Each call allocates a new object, and the report keeps no pointer to it.
report_configuration* edge_banding_report::get_default_configuration() const
{
    return new edge_banding_report_configuration();
}

QVariant edge_banding_report::value(const QSqlQuery& query, int columnIndex, const QString& columnName, int keyIndex)
{
    if (columnName == "Band Length") {
        fill_values();
        const int material = query.value(keyIndex).toInt();
        // The map is keyed by doubles, which are found only when exactly equal. Thickness and
        // height are therefore rounded here in the same way as in fill_values; a change to one
        // side must be made on the other too. A combination with no edge in the model gives a
        // length of 0.
        const double thickness = Rounding::UnitRound(query.value(1).toDouble());
        const double height = Rounding::UnitRound(query.value(2).toDouble());
        double total = 0.0;
        const auto byMaterial = m_values.find(material);
        if (byMaterial != m_values.end()) {
            const auto byThickness = byMaterial->second.find(thickness);
            if (byThickness != byMaterial->second.end()) {
                const auto byHeight = byThickness->second.find(height);
                if (byHeight != byThickness->second.end())
                    total = byHeight->second;
            }
        }
        return FractionSpinBox::s_textFromValue(total, m_imperial);
    }
    if (columnName == "Band Height" || columnName == "Band Thickness")
        return FractionSpinBox::s_textFromValue(query.value(columnIndex).toDouble(), m_imperial);
    return query.value(columnIndex);
}

void edge_banding_report::fill_values()
{
    if (m_filled)
        return;
    // Set before the project is checked, so a call without a project also counts as done and is
    // not repeated.
    m_filled = true;
    CProject* project = CProject::getCurrentProject();
    if (!project)
        return;
    project->forEachChild([this](IEntity& entity) {
        auto* edge = dynamic_cast<CEdge*>(&entity);
        const auto* board = edge ? dynamic_cast<const CBoard*>(edge->getParent()) : nullptr;
        CEdging* edging = board ? edge->getEdging(false) : nullptr;
        // Only an edge that lies directly on a board and has edging with a material other than 0
        // is counted.
        if (!edging || edging->getMaterialId() == 0)
            return true;
        // The band is as high as the board is thick, so the dimension along the thickness axis is
        // taken: dimensions of 600, 18, 300 with axis 1 give 18.
        const int axis = board->getBoardThicknessDirection();
        const geometry::Vec3& dimensions = board->getDimensions();
        const double along = axis == 0 ? dimensions.x : axis == 1 ? dimensions.y : dimensions.z;
        const double height = Rounding::UnitRound(along);
        // A new map entry starts at 0, so edges with equal keys simply add up: lengths of 600 and
        // 300 give 900.
        m_values[edging->getMaterialId()][Rounding::UnitRound(edging->getShortensBy())][height] +=
            Rounding::UnitRound(edgeLength(*edge));
        return true;
    });
}

} // namespace reporting
