#pragma once

#include "Model/eTable.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <string>

class CDatabase;
class ProjectNameGenerator;
class StandardNames;

// What one transfer of an entity tree between two databases settles: free library names,
// a free project name for the target customer, and the copy of every material the tree uses.
// Built after the source tree is loaded, handed to the tree's traversal, dropped once the tree
// is saved. The name sets are read once, at construction; names handed out are not added.
// Declared with the model and implemented by the import/export module: what the traversal and
// the persistence layer call is virtual (or inline), so they need not link that module.
class ProjectTransferHelper
{
public:
    // In import mode the target is the application database: identical materials there are
    // reused and pictures go into the user texture folder; otherwise pictures are embedded.
    ProjectTransferHelper(CDatabase* source, CDatabase* target, int customerId, bool importMode);
    virtual ~ProjectTransferHelper();
    ProjectTransferHelper(const ProjectTransferHelper&) = delete;
    ProjectTransferHelper& operator=(const ProjectTransferHelper&) = delete;

    virtual std::string getName(const std::string& name, eTable table);
    virtual std::string getProjectName(const std::string& name);
    // The id in the target of the source material, copied there at its first use; 0 for 0 and
    // for a material the source does not hold. A copy that fails marks the transfer failed.
    virtual int save_texture(int sourceMaterialId);

    int getTexture(int sourceMaterialId) const;
    void add_texture(int sourceMaterialId, int targetMaterialId);

    // Whether a material or its picture could not be stored: the transfer must not commit.
    bool failed() const { return !m_failure.isEmpty(); }
    const QString& failure() const { return m_failure; }
    // The picture files written into the user texture folder, to remove when the transfer rolls back.
    const QStringList& writtenFiles() const { return m_writtenFiles; }
    virtual void removeWrittenFiles();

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
