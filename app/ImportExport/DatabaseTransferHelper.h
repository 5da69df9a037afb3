#pragma once

#include "Model/ProjectTransferHelper.h"

#include <QStringList>

#include <map>
#include <memory>

class CDatabase;
class ProjectNameGenerator;
class StandardNames;

// The transfer between two real databases. Built after the source tree is loaded, handed to the
// tree's traversal, dropped once the tree is saved. The name sets are read once, at
// construction; names handed out are not added.
class DatabaseTransferHelper final : public ProjectTransferHelper
{
public:
    // In import mode the target is the application database: identical materials there are
    // reused and pictures go into the user texture folder; otherwise pictures are embedded.
    DatabaseTransferHelper(CDatabase* source, CDatabase* target, int customerId, bool importMode);
    ~DatabaseTransferHelper() override;
    DatabaseTransferHelper(const DatabaseTransferHelper&) = delete;
    DatabaseTransferHelper& operator=(const DatabaseTransferHelper&) = delete;

    std::string getName(const std::string& name, eTable table) override;
    std::string getProjectName(const std::string& name) override;
    int save_texture(int sourceMaterialId) override;

    int getTexture(int sourceMaterialId) const;
    void add_texture(int sourceMaterialId, int targetMaterialId);

    bool failed() const override { return !m_failure.isEmpty(); }
    QString failure() const override { return m_failure; }
    // The picture files written into the user texture folder.
    const QStringList& writtenFiles() const { return m_writtenFiles; }
    void removeWrittenFiles() override;

private:
    int copyMaterial(int sourceMaterialId);

    std::unique_ptr<StandardNames> m_standardNames;
    std::unique_ptr<ProjectNameGenerator> m_projectNames;
    std::map<int, int> m_materials;
    CDatabase* m_source = nullptr;
    CDatabase* m_target = nullptr;
    bool m_importMode = false;
    QString m_failure;
    QStringList m_writtenFiles;
};
