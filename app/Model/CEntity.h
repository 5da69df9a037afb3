#pragma once

#include "Model/IEntity.h"

// The one implementation of IEntity that every kind builds on. A new entity is detached:
// no parent, model id -1, database id 0.
class CEntity : public IEntity
{
public:
    void setId(int id) override;
    int getId() const override;
    int getParentId() const override;
    void setParentId(int parentId) override;
    std::string getName() const override;
    void setName(const std::string& name) override;
    const geometry::Vec3& getCoordinates() const override;
    void setCoordinates(const geometry::Vec3& coordinates) override;
    const geometry::Vec3& getDimensions() const override;
    void setDimensions(const geometry::Vec3& dimensions) override;
    eTable getTable() const override;
    void forEachChild(const EntityVisitor& visitor) override;
    eElementChangeSource getType() const override;
    IEntity* getParent() const override;
    int modelId() const override;
    void setParent(IEntity* parent) override;
    void setModelId(int modelId) override;
    void setIsUnchangedClone(bool unchangedClone) override;
    bool isUnchangedClone() const override;
    int getStandard() const override;
    void setStandard(int standard) override;

    // A clone starts detached: no parent, model id -1, and database id 0 unless ids are kept.
    void detachAsClone(bool keepIds);

private:
    IEntity* m_parent = nullptr;
    int m_modelId = -1;
    int m_id = 0;
    int m_parentId = 0;
    std::string m_name;
    bool m_unchangedClone = false;
    int m_standard = 0;
    geometry::Vec3 m_coordinates{0.0, 0.0, 0.0};
    geometry::Vec3 m_dimensions{0.0, 0.0, 0.0};
};
