#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

// A saved dimension drawing of a container or board.
class IDimensionDrawing : public CEntity, public IClonable<IDimensionDrawing>
{
};
