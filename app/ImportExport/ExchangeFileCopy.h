#pragma once

#include "Utils/EditLimits.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class CDatabase;

// A private copy of a file to import, so that nothing done while reading it (an upgrade, a
// journal SQLite replays) ever writes the chosen file. Removed with this object.
class ExchangeFileCopy
{
public:
    // Largest side of a picture the upgrade wrote that is taken into the copy.
    static constexpr int kMaxPictureSide = EditLimits::kMaxPictureSide;

    explicit ExchangeFileCopy(const QString& path);
    ~ExchangeFileCopy();
    ExchangeFileCopy(const ExchangeFileCopy&) = delete;
    ExchangeFileCopy& operator=(const ExchangeFileCopy&) = delete;

    // The version the file was stored with, before any upgrade; -1 when there is no copy.
    int storedVersion() const { return m_storedVersion; }
    // Brings the copy to the current schema; a newer one is only read. False when there is no
    // copy or it cannot be upgraded. Pictures the upgrade writes into the user texture folder
    // (an older generation keeps them apart from its rows) go into the copy's rows instead, so
    // that an import takes every picture from the copy alone.
    bool upgrade();
    // Null when the file could not be copied.
    CDatabase* database() const { return m_database.get(); }

private:
    void embedPictures(const QString& folder, const QStringList& files);

    QTemporaryDir m_folder;
    std::unique_ptr<CDatabase> m_database;
    int m_storedVersion = -1;
};
