#include "ui/materials/Private/LibraryObjectsUsingMaterial.h"

#include "Model/IBoard.h"
#include "Persistence/StandardLibrary.h"

namespace
{
bool usesMaterial(IEntity& object, int materialId)
{
    bool used = false;
    const auto check = [&used, materialId](IEntity& entity) {
        if (const auto* board = dynamic_cast<const IBoard*>(&entity))
            used = used || board->getTextureId() == materialId;
        return true;
    };
    check(object);
    object.forEachChild(check);
    return used;
}

template <class Interface>
void collect(int materialId, QStringList& names)
{
    EntityCollection<Interface> objects;
    persistence::loadByStandard(true, objects, true);
    for (Interface* object : objects.toStdVector()) {
        if (usesMaterial(*object, materialId))
            names << QString::fromStdString(object->getName());
    }
}
}

QStringList libraryObjectsUsingMaterial(int materialId)
{
    QStringList names;
    collect<IAssembly>(materialId, names);
    collect<IDoor>(materialId, names);
    collect<IDrawer>(materialId, names);
    collect<IHardware>(materialId, names);
    collect<IBoard>(materialId, names);
    names.removeDuplicates();
    names.sort();
    return names;
}
