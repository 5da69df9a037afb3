#include "Library/IStandardDataProvider.h"

bool IStandardDataProvider::getByStandardFlagDeferringPreviews(int flag, bool withChildren)
{
    return getByStandardFlag(flag, withChildren);
}

bool IStandardDataProvider::holds(const IEntity* entity) const
{
    if (!entity)
        return false;
    for (int n = 0; n < getElemNumber(); ++n) {
        int modelId = -1;
        if (getElemByNumber(n, modelId) == entity)
            return true;
    }
    return false;
}

bool IStandardDataProvider::rename(IEntity* entity, const QString& name)
{
    const QString before = getName(entity);
    setName(entity, name);
    if (save(entity))
        return true;
    setName(entity, before);
    return false;
}
