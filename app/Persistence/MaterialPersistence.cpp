#include "Persistence/Mappers/MaterialMapper.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "FileReplacement.h"
#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Model/ITextureImagePolicy.h"
#include "Persistence/Mappers/TextureImageMapper.h"
#include "Persistence/MaterialPersistence.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <set>

namespace persistence {
namespace {

dal::MaterialRepository* repository()
{
    DalContext* dal = CDatabaseServiceManager::context();
    return dal ? &dal->materials() : nullptr;
}

// Only a successful read adds anything.
template <class Read>
bool readMaterials(EntityCollection<IMaterial>& materials, Read read)
{
    dal::MaterialRepository* materialsTable = repository();
    std::vector<dal::MaterialRow> rows;
    if (!materialsTable || !read(*materialsTable, rows))
        return false;
    for (const dal::MaterialRow& row : rows) {
        auto material = std::make_unique<CMaterial>();
        applyRow(row, *material);
        materials.insert(std::move(material), -1);
    }
    return true;
}

template <class Read>
bool readMaterial(IMaterial& material, Read read)
{
    dal::MaterialRepository* materialsTable = repository();
    dal::MaterialRow row;
    if (!materialsTable || !read(*materialsTable, row))
        return false;
    applyRow(row, material);
    return true;
}

// Oak_3 -> Oak: a trailing "_" and whole number is the counter of an earlier copy.
std::string withoutCounter(const std::string& name)
{
    const QStringList parts = QString::fromStdString(name).split('_');
    bool isNumber = false;
    if (parts.size() >= 2) {
        parts.last().toLongLong(&isNumber, 10);
        if (isNumber)
            return QStringList(parts.mid(0, parts.size() - 1)).join('_').toStdString();
    }
    return name;
}

// The same picture already lies in the file: the file is reused.
bool holdsSamePicture(const QString& file, const QString& source, const QImage& picture, const QString& hash)
{
    if (picture.isNull()) {
        QFile existing(file);
        QFile wanted(source);
        return existing.open(QIODevice::ReadOnly) && wanted.open(QIODevice::ReadOnly)
               && existing.readAll() == wanted.readAll();
    }
    return CTextureImage::policy()->hash(QImage(file)) == hash;
}

struct TextureFile
{
    QString name;
    bool write = true;
};

// The file name in the user texture folder: the picture's own, else "<base>_<n>.<suffix>".
TextureFile freeTextureFile(const QString& fileName, const QString& source, const QImage& picture,
                            const QString& hash)
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString candidate = fileName;
    for (int n = 1;; ++n) {
        const QString target = CTextureImage::policy()->realPath(candidate, false);
        if (!QFileInfo::exists(target))
            return {candidate, true};
        if (holdsSamePicture(target, source, picture, hash))
            return {candidate, false};
        candidate = info.completeBaseName() + "_" + QString::number(n) + suffix;
    }
}

// A new file only (the name is free): a failed or killed write leaves no cut-off picture.
bool writeTextureFile(const QString& source, const QImage& picture, const QString& target)
{
    QString reason;
    const bool written = picture.isNull()
        ? FileReplacement::copy(source, target, reason)
        : FileReplacement::writeWith(target, [&](QIODevice& device) {
              return picture.save(&device, QFileInfo(target).suffix().toLatin1().constData());
          }, reason);
    if (!written)
        qWarning().noquote() << "Unable to copy/save texture:" << source << "-->" << target << reason;
    return written;
}

} // namespace

bool loadAllTextureImages(EntityCollection<ITextureImage>& images)
{
    DalContext* dal = CDatabaseServiceManager::context();
    std::vector<dal::TextureImageRow> rows;
    if (!dal || !dal->textureImages().getAll(rows))
        return false;
    for (const dal::TextureImageRow& row : rows) {
        auto image = std::make_unique<CTextureImage>();
        applyRow(row, *image);
        images.insert(std::move(image), -1);
    }
    return true;
}

bool insertTextureImage(ITextureImage& image, bool withImage)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (!dal)
        return false;
    IDatabase& database = dal->database();
    database.connect();
    const bool inserted = insertTextureImage(database, image, withImage);
    database.disconnect();
    return inserted;
}

bool insertTextureImage(IDatabase& database, ITextureImage& image, bool withImage, QString* createdFile)
{
    DalContext* dal = CDatabaseServiceManager::context();
    if (createdFile)
        createdFile->clear();
    const QString source = image.realPath();
    const QImage picture = image.image(false);
    const bool hasFile = !withImage && !image.isColor();
    if (!dal || (hasFile && !CTextureImage::policy()))
        return false;
    QString fileName = QFileInfo(image.path()).fileName();
    QString written;
    if (hasFile) {
        const TextureFile file = freeTextureFile(fileName, source, picture, image.hash());
        fileName = file.name;
        const QString target = CTextureImage::policy()->realPath(fileName, false);
        if (file.write && !writeTextureFile(source, picture, target))
            return false;
        if (file.write)
            written = target;
    }
    CTextureImage stored;
    stored.init(0, fileName, image.hash(), image.isColor(), hasFile ? false : image.isStockTexture(), picture, true);
    dal::TextureImageRow row = toRow(stored, withImage);
    if (!dal->textureImages().insert(database, row)) {
        if (!written.isEmpty())
            QFile::remove(written);
        return false;
    }
    image.init(row.id, stored.path(), stored.hash(), stored.isColor(), stored.isStockTexture(), picture, true);
    if (createdFile)
        *createdFile = written;
    return true;
}

bool saveTextureImage(IDatabase& database, ITextureImage& image, bool withImage)
{
    return image.getId() != 0 || insertTextureImage(database, image, withImage);
}

bool loadAllMaterials(EntityCollection<IMaterial>& materials)
{
    return readMaterials(materials, [](dal::MaterialRepository& table, auto& rows) { return table.getAll(rows); });
}

bool loadAllMaterials(IDatabase& database, EntityCollection<IMaterial>& materials)
{
    return readMaterials(materials,
                         [&](dal::MaterialRepository& table, auto& rows) { return table.getAll(database, rows); });
}

bool loadMaterialById(int id, IMaterial& material)
{
    return readMaterial(material, [id](dal::MaterialRepository& table, auto& row) { return table.getById(id, row); });
}

bool loadMaterialById(IDatabase& database, int id, IMaterial& material)
{
    return readMaterial(material,
                        [&](dal::MaterialRepository& table, auto& row) { return table.getById(database, id, row); });
}

std::unique_ptr<CMaterial> loadMaterialById(int id, bool& ok)
{
    auto material = std::make_unique<CMaterial>();
    ok = loadMaterialById(id, *material);
    return ok ? std::move(material) : nullptr;
}

std::unique_ptr<CMaterial> loadMaterialById(IDatabase& database, int id, bool& ok)
{
    auto material = std::make_unique<CMaterial>();
    ok = loadMaterialById(database, id, *material);
    return ok ? std::move(material) : nullptr;
}

bool getIdenticalMaterials(IDatabase& database, const IMaterial& material, EntityCollection<IMaterial>& found)
{
    const dal::MaterialRow wanted = toRow(material);
    return readMaterials(found, [&](dal::MaterialRepository& table, auto& rows) {
        return table.getIdentical(database, wanted, rows);
    });
}

bool getProjectsUsingMaterial(int materialId, std::vector<std::string>& projects)
{
    dal::MaterialRepository* materialsTable = repository();
    return materialsTable && materialsTable->getProjectsUsingMaterial(materialId, projects);
}

bool getProjectsUsingMaterial(IDatabase& database, int materialId, std::vector<std::string>& projects)
{
    dal::MaterialRepository* materialsTable = repository();
    return materialsTable && materialsTable->getProjectsUsingMaterial(database, materialId, projects);
}

bool insertMaterial(IMaterial& material)
{
    dal::MaterialRepository* materialsTable = repository();
    dal::MaterialRow row = toRow(material);
    if (!materialsTable || !materialsTable->insert(row))
        return false;
    material.setId(row.id);
    return true;
}

bool insertMaterial(IDatabase& database, IMaterial& material)
{
    dal::MaterialRepository* materialsTable = repository();
    dal::MaterialRow row = toRow(material);
    if (!materialsTable || !materialsTable->insert(database, row))
        return false;
    material.setId(row.id);
    return true;
}

bool updateMaterial(const IMaterial& material)
{
    dal::MaterialRepository* materialsTable = repository();
    return materialsTable && materialsTable->update(toRow(material));
}

bool updateMaterial(IDatabase& database, const IMaterial& material)
{
    dal::MaterialRepository* materialsTable = repository();
    return materialsTable && materialsTable->update(database, toRow(material));
}

bool saveMaterial(IDatabase& database, IMaterial& material)
{
    return material.getId() != 0 ? updateMaterial(database, material) : insertMaterial(database, material);
}

bool deleteMaterial(int id)
{
    dal::MaterialRepository* materialsTable = repository();
    return materialsTable && materialsTable->deleteById(id);
}

bool deleteAllMaterials(IDatabase& database)
{
    dal::MaterialRepository* materialsTable = repository();
    return materialsTable && materialsTable->deleteAll(database);
}

bool copyAllMaterials(IDatabase& source, IDatabase& target) { return dal::MaterialRepository::copyAll(source, target); }

std::string uniqueMaterialName(const std::string& wanted, int materialId)
{
    DalContext* dal = CDatabaseServiceManager::context();
    return dal ? uniqueMaterialName(dal->database(), wanted, materialId) : wanted;
}

std::string uniqueMaterialName(IDatabase& database, const std::string& wanted, int materialId)
{
    dal::MaterialRepository* materialsTable = repository();
    std::vector<std::pair<int, std::string>> stored;
    if (materialsTable)
        materialsTable->getNames(database, stored);
    std::set<std::string> taken;
    for (const auto& entry : stored) {
        if (entry.first != materialId)
            taken.insert(entry.second);
    }
    if (!wanted.empty() && !taken.count(wanted))
        return wanted;
    const std::string base = withoutCounter(wanted);
    for (int n = 1;; ++n) {
        const std::string candidate = base + "_" + std::to_string(n);
        if (!taken.count(candidate))
            return candidate;
    }
}

} // namespace persistence
