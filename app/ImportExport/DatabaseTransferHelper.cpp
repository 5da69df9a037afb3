/*
 * Carries names and materials from a source database to a target one. Construction reads the
 * target's names, and getName and getProjectName answer from those generators. Each material goes
 * through save_texture, which looks in the id map first and calls copyMaterial only on a miss, so
 * a material used by many items is copied once. A failed copy returns 0 and stays out of the map,
 * while files written during an import are listed so that removeWrittenFiles can delete them.
 */
#include "ImportExport/DatabaseTransferHelper.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "ImportExport/ProjectNameGenerator.h"
#include "ImportExport/StandardNames.h"
#include "ImportExport/TextureTransfer.h"
#include "QuotedText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace {

// The result is null when there is no data context, so callers must test it before use.
dal::MaterialRepository* materials()
{
    DalContext* dal = CDatabaseServiceManager::context();
    return dal ? &dal->materials() : nullptr;
}

} // namespace

DatabaseTransferHelper::DatabaseTransferHelper(CDatabase* source, CDatabase* target, int customerId, bool importMode)
    : m_standardNames(std::make_unique<StandardNames>())
    , m_source(source)
    , m_target(target)
    , m_importMode(importMode)
{
    Q_ASSERT_X(source && target, "DatabaseTransferHelper", "both databases are needed");
    // The earlier state is remembered so that a target the caller had already opened is still open
    // afterwards.
    const bool wasConnected = target->isConnected();
    target->connect();
    {
        // The generators receive the address of this local handle, which is valid only inside the
        // block. The block also ensures that the handle is gone before disconnect() runs, as Qt
        // expects no live handles when a connection is removed.
        QSqlDatabase connection = target->getDatabase();
        m_standardNames->initialize(&connection);
        m_projectNames = std::make_unique<ProjectNameGenerator>(&connection, customerId);
    }
    if (!wasConnected)
        target->disconnect();
}

// Defaulted here because the unique_ptr members need the complete StandardNames and
// ProjectNameGenerator types, which the header only declares.
DatabaseTransferHelper::~DatabaseTransferHelper() = default;

std::string DatabaseTransferHelper::getName(const std::string& name, eTable table)
{
    return m_standardNames->generate_name(QString::fromStdString(name), table).toStdString();
}

std::string DatabaseTransferHelper::getProjectName(const std::string& name)
{
    return m_projectNames->generate_name(QString::fromStdString(name)).toStdString();
}

int DatabaseTransferHelper::getTexture(int sourceMaterialId) const
{
    const auto found = m_materials.find(sourceMaterialId);
    // -1 means "not copied yet" and is kept distinct from 0, which save_texture returns when there
    // is no material.
    return found == m_materials.end() ? -1 : found->second;
}

void DatabaseTransferHelper::add_texture(int sourceMaterialId, int targetMaterialId)
{
    m_materials[sourceMaterialId] = targetMaterialId;
}

int DatabaseTransferHelper::save_texture(int sourceMaterialId)
{
    if (sourceMaterialId == 0) {
        qWarning() << "DatabaseTransferHelper::save_texture: textureId is 0";
        return 0;
    }
    qInfo() << "DatabaseTransferHelper::save_texture, processing texture with ID =" << sourceMaterialId;
    const int mapped = getTexture(sourceMaterialId);
    // If material 7 was stored as 42, a second call with 7 returns 42 here without touching either
    // database.
    if (mapped != -1)
        return mapped;
    const int copied = copyMaterial(sourceMaterialId);
    if (copied > 0) {
        add_texture(sourceMaterialId, copied);
        qInfo() << "DatabaseTransferHelper::save_texture, finished processing texture, NEW ID =" << copied
                << "in target database";
    }
    return copied;
}

// A reused material is only referred to: its row in the application database is left as it is.
int DatabaseTransferHelper::copyMaterial(int sourceMaterialId)
{
    dal::MaterialRepository* table = materials();
    dal::MaterialRow row;
    if (!table || !table->getById(*m_source, sourceMaterialId, row)) {
        qWarning() << "\tFailed to save a texture: image with ID =" << sourceMaterialId << "not found.";
        return 0;
    }
    // The source id means nothing in the target. After the insert, row.id is returned as the new
    // one.
    row.id = 0;
    const bool hasTexture = row.imageId != 0;
    QString error;
    // A material without a picture has nothing to transfer, so it counts as stored and goes
    // straight to the insert.
    bool stored = !hasTexture;
    if (m_importMode) {
        qInfo() << "\tSaving a texture during an import..";
        const QString hash = TextureTransfer::importedHash(row.textureImage);
        std::vector<dal::MaterialRow> candidates;
        table->getIdentical(*m_target, row, candidates);
        for (const dal::MaterialRow& candidate : candidates) {
            // An empty hash identifies no picture, so it must not match a candidate whose hash is
            // empty too.
            if (!hash.isEmpty() && candidate.textureImage.hash == hash) {
                qInfo() << "\tTexture with ID =" << sourceMaterialId
                        << "already exists in the target database. Using existing texture with ID =" << candidate.id
                        << "and name =" << QString::fromStdString(candidate.name);
                return candidate.id;
            }
        }
        // The picture goes before the material, because the material row refers to it through
        // imageId.
        if (hasTexture)
            stored = TextureTransfer::importRecord(*m_target, row.textureImage, row.imageId, m_writtenFiles, error);
        if (stored && hasTexture)
            qInfo() << "\tSaved as a new texture with ID =" << row.imageId;
    } else {
        qInfo() << "\tSaving a texture during export, ID =" << sourceMaterialId
                << ", name =" << QString::fromStdString(row.name);
        if (hasTexture)
            stored = TextureTransfer::exportRecord(*m_target, row.textureImage, row.imageId, error);
    }
    if (stored && !table->insert(*m_target, row))
        error = QCoreApplication::translate("DatabaseTransferHelper", "The material %1 could not be stored.")
                    .arg(QuotedText::quoted(QString::fromStdString(row.name)));
    if (!error.isEmpty()) {
        qWarning() << "\tFailed to copy the material with ID =" << sourceMaterialId << ":" << error;
        m_failure = error;
        return 0;
    }
    return row.id;
}

void DatabaseTransferHelper::removeWrittenFiles()
{
    // Clearing the list afterwards makes a second call do nothing.
    for (const QString& file : m_writtenFiles)
        QFile::remove(file);
    m_writtenFiles.clear();
}
