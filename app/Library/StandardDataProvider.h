#pragma once

#include "Library/IStandardDataProvider.h"

#include "Model/EntityCollection.h"
#include "Model/IEntity.h"

#include <functional>

// The library objects of every kind together: assemblies, then boards, drawers, doors and
// hardware, each kind in its load order. It lists them only: it neither saves nor deletes.
class StandardDataProvider : public IStandardDataProvider
{
public:
    QString getHelpUrl() const override { return QString(); }
    bool getByStandard(bool library, bool withChildren) override;
    bool getByStandardFlag(int flag, bool withChildren) override;
    int getStandardCount(int flag) const override;
    IEntity* getElemByNumber(int number, int& modelId) const override;
    int getElemNumber() const override { return m_items.size(); }
    bool deleteWithChildren(int, IEntity*) override { return false; }
    bool save(IEntity*) override { return false; }
    QString getNotes(const IEntity*) const override { return QString(); }
    QString getName(const IEntity* entity) const override;
    void setName(IEntity* entity, const QString& name) override;
    const geometry::Vec3& getCoordinates(const IEntity* entity) const override;
    const geometry::Vec3& getDimensions(const IEntity* entity) const override;
    QPixmap getPreviewImage(const IEntity*) const override { return QPixmap(); }

private:
    // Every kind loaded by the caller's loader into collections of their own, then moved in;
    // nothing moves unless all five loads succeeded.
    struct Loader;
    bool loadAll(const Loader& loader);

    EntityCollection<IEntity> m_items;
};
