/*
 * Declares the accessors of a contouring entity: its measures, machine, type, notes and flips
 * along two axes.
 */
#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/eContouringType.h"

#include <string>
#include <vector>

class IContouring : public CEntity, public IClonable<IContouring>
{
public:
    virtual double getTotal() const = 0;
    virtual void setTotal(double total) = 0;
    virtual std::string getNotes() const = 0;
    virtual void setNotes(const std::string& notes) = 0;
    /* Returned by value, so editing the result changes nothing until it is passed to setDimension. */
    virtual std::vector<double> getDimension() const = 0;
    virtual void setDimension(const std::vector<double>& dimension) = 0;
    virtual eContouringMachine getContouringMachine() const = 0;
    virtual void setContouringMachine(eContouringMachine machine) = 0;
    /* A plain int, unlike the machine, which has its own enum. */
    virtual int getContouringType() const = 0;
    virtual void setContouringType(int type) = 0;
    virtual double getOffset() const = 0;
    virtual void setOffset(double offset) = 0;
    /* Implementations have to repeat this spelling exactly to override the method. */
    virtual double getLenght() const = 0;
    virtual void setLenght(double length) = 0;
    virtual bool getIsFlippedX() const = 0;
    virtual void setIsFlippedX(bool flipped) = 0;
    virtual bool getIsFlippedY() const = 0;
    virtual void setIsFlippedY(bool flipped) = 0;
};
