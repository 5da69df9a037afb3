#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

class IEdge : public CEntity, public IClonable<IEdge>
{
public:
    virtual int getBoardId() const = 0;
    virtual void setBoardId(int id) = 0;
    virtual int getEdgingId() const = 0;
    virtual void setEdgingId(int id) = 0;
    virtual int getContouringId() const = 0;
    virtual void setContouringId(int id) = 0;
    virtual int getIndex() const = 0;
    virtual void setIndex(int index) = 0;
    virtual int getStartPointId() const = 0;
    virtual void setStartPointId(int id) = 0;
    virtual int getEndPointId() const = 0;
    virtual void setEndPointId(int id) = 0;
    virtual int getJoineryId() const = 0;
    virtual void setJoineryId(int id) = 0;
};
