/*
 * Holds one project's stored values. Its dates and timestamps start out null, as Qt builds them by
 * default, so an unset date differs from any real day.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <string>

namespace dal
{
struct ProjectRow
{
    int id = 0;
    int customerInfoId = 0;
    std::string name;
    QDateTime timeSpent;
    QDate startDate;
    QDate deliveryDate;
    QDate dueDate;
    double height = 0.0;
    double width = 0.0;
    double length = 0.0;
    int acceptanceStatus = 0;
    int completeness = 0;
    int units = 0;
    std::string notes;
    QByteArray previewImage;
    QDateTime lastActivityTimestamp;
    QByteArray auxiliaryData;
};
} // namespace dal
