/*
 * Presents one flat list to a view: profile names take the rows from 0 and the action rows follow,
 * so an action's row shifts whenever a profile is added or removed. Names are held twice, in a
 * sorted list for row order and in a set for quick lookup. Changes update both between the begin
 * and end calls that keep attached views in step.
 */
#include "CWAProfileModel.h"

#include <QDebug>

#include <algorithm>

namespace CabinetBuilder {
namespace {

const QString kDefaultProfile = "Default";

} // namespace

CWAProfileModel::CWAProfileModel(QObject* parent)
    : QAbstractListModel(parent), m_actions{Default, SaveAs, Export, Import}
{
}

int CWAProfileModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_profiles.size() + m_actions.size();
}

QVariant CWAProfileModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const int row = index.row();
    if (row >= 0 && row < m_profiles.size())
        return m_profiles.at(row);
    const ProfileAction action = getAction(row);
    if (action != Invalid)
        return actionText(action);
    qWarning() << Q_FUNC_INFO << "unknown action:" << action << "at row:" << row
               << "profiles count:" << m_profiles.size() << "actions count:" << m_actions.size();
    return QVariant();
}

QString CWAProfileModel::actionText(ProfileAction action) const
{
    switch (action) {
    case Default:
        return kDefaultProfile;
    case SaveAs:
        return tr("Save As...");
    case Export:
        return tr("Export...");
    case Import:
        return tr("Import...");
    case Invalid:
        break;
    }
    return QString();
}

bool CWAProfileModel::addProfile(const QString& name)
{
    if (name == kDefaultProfile || m_names.contains(name))
        return false;
    // The binary search needs a sorted list, and inserting at its result keeps it sorted: with "A"
    // and "C" held, "B" gets row 1. The order is by character code, so "Z" comes before "a".
    const int row = int(std::lower_bound(m_profiles.begin(), m_profiles.end(), name) - m_profiles.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_profiles.insert(row, name);
    m_names.insert(name);
    endInsertRows();
    return true;
}

bool CWAProfileModel::removeProfile(const QString& name)
{
    if (!m_names.contains(name))
        return false;
    const int row = m_profiles.indexOf(name);
    beginRemoveRows(QModelIndex(), row, row);
    m_profiles.removeAt(row);
    m_names.remove(name);
    endRemoveRows();
    return true;
}

void CWAProfileModel::clear()
{
    if (m_profiles.isEmpty())
        return;
    // Both ends of the range are inclusive; an empty list would give a last row of -1, hence the
    // early return.
    beginRemoveRows(QModelIndex(), 0, m_profiles.size() - 1);
    m_profiles.clear();
    m_names.clear();
    endRemoveRows();
}

CWAProfileModel::ProfileAction CWAProfileModel::getAction(int row) const
{
    // With 2 profiles, row 2 gives 0 (Default), while row 6 gives 4, past the four actions, and so
    // Invalid.
    const int actionRow = row - m_profiles.size();
    if (row < 0 || actionRow < 0 || actionRow >= m_actions.size())
        return Invalid;
    return m_actions.at(actionRow);
}

void CWAProfileModel::setActionVisible(ProfileAction, bool) {}

} // namespace CabinetBuilder
