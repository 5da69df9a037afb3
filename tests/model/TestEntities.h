#pragma once

// Small entity kinds for the model tests, standing in for the real kinds.

#include "Model/CEntity.h"
#include "Model/CKindMixinCollection.h"
#include "Model/CollectionOperations.h"
#include "Model/EntityTreeVisitor.h"
#include "Model/IClonable.h"
#include "Model/IEntityCloner.h"
#include "Model/IEntityContainerEditor.h"
#include "Model/IEntityIdentity.h"
#include "Model/IEntityPersistence.h"
#include "Model/IEntityTraversal.h"
#include "Model/IRotatableEntity.h"
#include "Model/SetParentDelegate.h"

#include <string>
#include <vector>

class ITestNode : public CEntity, public IClonable<ITestNode>
{
};

class CTestNode;

class CTestNodeMixinCollection : public CKindMixinCollection<ITestNode, CTestNode>
{
public:
    using CKindMixinCollection::CKindMixinCollection;

    int insertNode(CTestNode* node, int id) { return insertElement(node, id); }
    CTestNode* getNodeByID(int id) const { return elementByID(id); }
    CTestNode* getNodeByNumber(int n, int& id) const { return elementByNumber(n, id); }
    CTestNode* getCurrentNode(int& id) const { return currentElement(id); }
};

// A container of its own kind, with identity, rotation, cloning and container editing.
// `destroyed` (when set) is raised by the destructor; `failClone` makes clone answer null.
class CTestNode : public ITestNode,
                  public IEntityIdentity,
                  public IRotatableEntity,
                  public IEntityCloner,
                  public IEntityContainerEditor,
                  public CTestNodeMixinCollection
{
public:
    using IClonable<ITestNode>::clone;

    explicit CTestNode(const std::string& name = {}, int databaseId = 0, bool* destroyed = nullptr)
        : CTestNodeMixinCollection(this), m_destroyed(destroyed)
    {
        setName(name);
        setId(databaseId);
    }
    ~CTestNode() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }

    eElementChangeSource getType() const override { return eAssemblyItem; }
    eTable getTable() const override { return eAssemblyTable; }

    void forEachChild(const EntityVisitor& visitor) override
    {
        EntityTreeVisitor tree{visitor};
        m_collection.forEach(tree, false);
    }

    bool getIdentifier(ItemIdentifier* identifier) const override
    {
        std::vector<int> path;
        for (const IEntity* e = this; e->getParent(); e = e->getParent())
            path.insert(path.begin(), e->modelId());
        identifier->ids = path;
        identifier->type = getType();
        identifier->itemCount = static_cast<int>(path.size());
        return true;
    }

    double getRotAngleZ() const override { return m_rot[2]; }
    void setRotAngleZ(double a) override { m_rot[2] = a; }
    double getRotAngleY() const override { return m_rot[1]; }
    void setRotAngleY(double a) override { m_rot[1] = a; }
    double getRotAngleX() const override { return m_rot[0]; }
    void setRotAngleX(double a) override { m_rot[0] = a; }

    ITestNode* clone(bool deep, bool keepIds) const override
    {
        if (failClone)
            return nullptr;
        auto* copy = new CTestNode(getName());
        copy->setId(keepIds ? getId() : 0);
        copy->setParentId(getParentId());
        copy->setCoordinates(getCoordinates());
        copy->setDimensions(getDimensions());
        if (deep) {
            copy->m_collection.cloneCollection(m_collection, keepIds);
            copy->m_collection.forEach(SetParentDelegate{copy}, false);
        }
        return copy;
    }
    IEntity* cloneEntity(bool deep, bool keepIds) const override { return clone(deep, keepIds); }

    int insertObject(IEntity* child, int id) override
    {
        auto* node = dynamic_cast<CTestNode*>(child);
        if (!node) {
            delete child;
            return -1;
        }
        return insertNode(node, id);
    }
    void deleteObject(ItemIdentifier identifier) override
    {
        if (!identifier.ids.empty())
            m_collection.deleteElem(identifier.ids.back());
    }
    void removeObjectFromDeleted(ItemIdentifier identifier) override
    {
        if (!identifier.ids.empty())
            m_collection.discardPendingDeletion(identifier.ids.back());
    }

    bool failClone = false;

private:
    bool* m_destroyed;
    double m_rot[3] = {0.0, 0.0, 0.0};
};

// An entity with no capability at all.
class CPlainEntity : public CEntity
{
public:
    explicit CPlainEntity(bool* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~CPlainEntity() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }

private:
    bool* m_destroyed;
};

// Records the persistence and traversal calls it receives and answers `result`.
class CPersistingEntity : public CEntity, public IEntityPersistence, public IEntityTraversal
{
public:
    explicit CPersistingEntity(bool answer) : result(answer) {}

    bool appendStandardChildren(IDatabase*, StandardChildren*) override { return record("append"); }
    bool loadChildren(IDatabase*, bool) override { return record("load"); }
    bool deleteWithChildren(IDatabase*) override { return record("delete"); }
    bool saveWithChildren(IDatabase*, int parentId, eTable parentTable) override
    {
        savedWith = {parentId, parentTable};
        return record("save");
    }
    void traverse(ProjectTransferHelper*, bool flag) override { record(flag ? "traverse on" : "traverse off"); }

    bool result;
    std::vector<std::string> calls;
    std::pair<int, int> savedWith{0, 0};

private:
    bool record(const char* call)
    {
        calls.push_back(call);
        return result;
    }
};
