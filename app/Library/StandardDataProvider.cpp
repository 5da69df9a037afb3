#include "Library/StandardDataProvider.h"

#include "Library/StandardMarks.h"

#include "Persistence/StandardLibrary.h"

#include "Model/IAssembly.h"
#include "Model/IBoard.h"
#include "Model/IDoor.h"
#include "Model/IDrawer.h"
#include "Model/IHardware.h"

struct StandardDataProvider::Loader
{
    std::function<bool(EntityCollection<IAssembly>&)> assemblies;
    std::function<bool(EntityCollection<IBoard>&)> boards;
    std::function<bool(EntityCollection<IDrawer>&)> drawers;
    std::function<bool(EntityCollection<IDoor>&)> doors;
    std::function<bool(EntityCollection<IHardware>&)> hardware;
};

namespace {

// Moves every live entity over in model-id order, each under a fresh model id; false at the
// first refused insert (that entity is destroyed, the ones moved before stay).
template <class Interface>
bool moveAll(EntityCollection<Interface>& from, EntityCollection<IEntity>& to)
{
    for (std::unique_ptr<Interface>& entity : from.extractAll()) {
        if (to.insert(std::unique_ptr<IEntity>(std::move(entity)), -1) < 0)
            return false;
    }
    return true;
}

} // namespace

bool StandardDataProvider::getByStandard(bool library, bool withChildren)
{
    const auto load = [=](auto& items) { return persistence::loadByStandard(library, items, withChildren); };
    return loadAll({load, load, load, load, load});
}

bool StandardDataProvider::getByStandardFlag(int flag, bool withChildren)
{
    const auto load = [=](auto& items) { return persistence::loadByStandardFlag(flag, items, withChildren); };
    return loadAll({load, load, load, load, load});
}

bool StandardDataProvider::loadAll(const Loader& loader)
{
    EntityCollection<IAssembly> assemblies;
    EntityCollection<IBoard> boards;
    EntityCollection<IDrawer> drawers;
    EntityCollection<IDoor> doors;
    EntityCollection<IHardware> hardware;
    if (!loader.assemblies(assemblies) || !loader.boards(boards) || !loader.drawers(drawers) ||
        !loader.doors(doors) || !loader.hardware(hardware))
        return false;
    return moveAll(assemblies, m_items) && moveAll(boards, m_items) && moveAll(drawers, m_items) &&
           moveAll(doors, m_items) && moveAll(hardware, m_items);
}

int StandardDataProvider::getStandardCount(int flag) const
{
    return countByStandardFlag(m_items.liveElements(), flag);
}

IEntity* StandardDataProvider::getElemByNumber(int number, int& modelId) const
{
    return m_items.getElemByNumber(number, modelId);
}

QString StandardDataProvider::getName(const IEntity* entity) const
{
    return QString::fromStdString(entity->getName());
}

void StandardDataProvider::setName(IEntity* entity, const QString& name)
{
    entity->setName(name.toStdString());
}

const geometry::Vec3& StandardDataProvider::getCoordinates(const IEntity* entity) const
{
    return entity->getCoordinates();
}

const geometry::Vec3& StandardDataProvider::getDimensions(const IEntity* entity) const
{
    return entity->getDimensions();
}
