#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

class ISurface : public CEntity, public IClonable<ISurface>
{
public:
    virtual int getBoardId() const = 0;
    virtual void setBoardId(int id) = 0;
    virtual int getSurfacingId() const = 0;
    virtual void setSurfacingId(int id) = 0;
};
