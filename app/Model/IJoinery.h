#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/eContouringType.h"
#include "Model/eJoineryType.h"

#include <string>
#include <vector>

class IJoinery : public CEntity, public IClonable<IJoinery>
{
public:
    virtual std::string getJoineryName() const = 0;
    virtual void setJoineryName(const std::string& name) = 0;
    virtual double getTotal() const = 0;
    virtual void setTotal(double total) = 0;
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& notes) = 0;
    virtual double getOffset() const = 0;
    virtual void setOffset(double offset) = 0;
    virtual double getLenght() const = 0;
    virtual void setLenght(double length) = 0;
    virtual bool getIsHCentered() const = 0;
    virtual void setIsHCentered(bool centered) = 0;
    virtual bool getIsVCentered() const = 0;
    virtual void setIsVCentered(bool centered) = 0;
    virtual double getVOffset() const = 0;
    virtual void setVOffset(double offset) = 0;
    virtual double getHeigth() const = 0;
    virtual void setHeigth(double height) = 0;
    virtual eContouringMachine getContouringMachine() const = 0;
    virtual void setContouringMachine(eContouringMachine machine) = 0;
    virtual int getJoineryType() const = 0;
    virtual void setJoineryType(int type) = 0;
    virtual std::vector<double> getDimension() const = 0;
    virtual void setDimension(const std::vector<double>& dimension) = 0;
};
