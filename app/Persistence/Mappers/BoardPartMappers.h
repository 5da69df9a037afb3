#pragma once

#include "Model/IContouring.h"
#include "Model/IControlPoint.h"
#include "Model/IEdge.h"
#include "Model/IEdging.h"
#include "Model/IHole.h"
#include "Model/IJoinery.h"
#include "Model/INonslantedControlPoint.h"
#include "Model/ISlantingData.h"
#include "Model/ISurface.h"
#include "Repositories/ContouringRow.h"
#include "Repositories/ControlPointRow.h"
#include "Repositories/EdgeRow.h"
#include "Repositories/EdgingRow.h"
#include "Repositories/HoleRow.h"
#include "Repositories/JoineryRow.h"
#include "Repositories/NonslantedControlPointRow.h"
#include "Repositories/SlantingDataRow.h"
#include "Repositories/SurfaceRow.h"

namespace persistence {

dal::EdgingRow toRow(const IEdging& edging);
void applyRow(const dal::EdgingRow& row, IEdging& edging);
dal::ContouringRow toRow(const IContouring& contouring);
void applyRow(const dal::ContouringRow& row, IContouring& contouring);
dal::JoineryRow toRow(const IJoinery& joinery);
void applyRow(const dal::JoineryRow& row, IJoinery& joinery);
dal::SurfaceRow toRow(const ISurface& surface);
void applyRow(const dal::SurfaceRow& row, ISurface& surface);
dal::ControlPointRow toRow(const IControlPoint& point);
void applyRow(const dal::ControlPointRow& row, IControlPoint& point);
dal::NonslantedControlPointRow toRow(const INonslantedControlPoint& point);
void applyRow(const dal::NonslantedControlPointRow& row, INonslantedControlPoint& point);
dal::EdgeRow toRow(const IEdge& edge);
void applyRow(const dal::EdgeRow& row, IEdge& edge);
dal::SlantingDataRow toRow(const ISlantingData& slanting);
void applyRow(const dal::SlantingDataRow& row, ISlantingData& slanting);
dal::HoleRow toRow(const IHole& hole);
void applyRow(const dal::HoleRow& row, IHole& hole);

} // namespace persistence
