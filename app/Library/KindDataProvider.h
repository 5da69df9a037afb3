#pragma once

#include "Library/IStandardDataProvider.h"
#include "Library/StandardMarks.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Model/EntityCollection.h"
#include "Persistence/LibraryKind.h"
#include "Persistence/Mappers/BoardMapper.h"
#include "Persistence/Mappers/ContainerMappers.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Persistence/StandardLibrary.h"

// The provider of one library kind. Kind supplies the kind's help page and notes getter:
//   static const char* helpUrl();  static std::string notes(const Interface&);
template <class Interface, class Kind>
class KindDataProvider : public IStandardDataProvider
{
public:
    QString getHelpUrl() const override { return QString::fromLatin1(Kind::helpUrl()); }

    bool getByStandard(bool library, bool withChildren) override
    {
        return persistence::loadByStandard(library, m_items, withChildren);
    }

    bool getByStandardFlag(int flag, bool withChildren) override
    {
        return persistence::loadByStandardFlag(flag, m_items, withChildren);
    }

    bool getByStandardFlagDeferringPreviews(int flag, bool withChildren) override
    {
        return persistence::loadByStandardFlag(flag, m_items, withChildren, m_encodedPreviews);
    }

    int getStandardCount(int flag) const override
    {
        return countByStandardFlag(m_items.liveElements(), flag);
    }

    IEntity* getElemByNumber(int number, int& modelId) const override
    {
        return m_items.getElemByNumber(number, modelId);
    }

    int getElemNumber() const override { return m_items.size(); }

    bool deleteWithChildren(int modelId, IEntity* entity) override
    {
        if (!entity || m_items.getElemByID(modelId) != entity || !persistence::deleteWithChildren(*entity))
            return false;
        m_items.deleteElem(modelId);
        return true;
    }

    bool save(IEntity* entity) override
    {
        auto* item = dynamic_cast<Interface*>(entity);
        DalContext* dal = CDatabaseServiceManager::context();
        if (!item || !dal)
            return false;
        decodeDeferredPreview(*item);
        auto row = persistence::toRow(*item);
        if (!persistence::LibraryKind<Interface>::repository(*dal).save(row))
            return false;
        persistence::applyRow(row, *item);
        return true;
    }

    QString getNotes(const IEntity* entity) const override
    {
        const auto* item = dynamic_cast<const Interface*>(entity);
        return item ? QString::fromStdString(Kind::notes(*item)) : QString();
    }

    QString getName(const IEntity* entity) const override { return QString::fromStdString(entity->getName()); }
    void setName(IEntity* entity, const QString& name) override { entity->setName(name.toStdString()); }
    const geometry::Vec3& getCoordinates(const IEntity* entity) const override { return entity->getCoordinates(); }
    const geometry::Vec3& getDimensions(const IEntity* entity) const override { return entity->getDimensions(); }

    QPixmap getPreviewImage(const IEntity* entity) const override
    {
        const auto* item = dynamic_cast<const Interface*>(entity);
        if (!item)
            return QPixmap();
        decodeDeferredPreview(*item);
        return item->getPreviewImage();
    }

private:
    void decodeDeferredPreview(const Interface& item) const
    {
        const auto found = m_encodedPreviews.find(&item);
        if (found == m_encodedPreviews.end())
            return;
        if (Interface* owned = m_items.getElemByID(item.modelId()); owned == &item)
            owned->setPreviewImage(persistence::decodePixmap(found->second));
        m_encodedPreviews.erase(found);
    }

    EntityCollection<Interface> m_items;
    // Previews a deferring load left encoded, until they are asked for.
    mutable persistence::EncodedPreviews m_encodedPreviews;
};
