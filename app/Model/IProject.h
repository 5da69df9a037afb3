#pragma once

#include "Model/CEntity.h"
#include "Model/IBoard.h"
#include "Model/IClonable.h"
#include "Model/eUnits.h"

#include <QDate>
#include <QDateTime>
#include <QPixmap>

#include <string>

// The root entity of one project.
class IProject : public CEntity, public IClonable<IProject>
{
public:
    // Shown and chosen in the project dialogs; the model only stores it.
    using eAcceptance = int;

    virtual int getCustomerInfoId() const = 0;
    virtual void setCustomerInfoId(int id) = 0;
    virtual QDateTime getTimeSpent() const = 0;
    virtual void setTimeSpent(const QDateTime& time) = 0;
    virtual QDateTime getLastActivityTimestamp() const = 0;
    virtual void setLastActivityTimestamp(const QDateTime& time) = 0;
    virtual QDate getStartDate() const = 0;
    virtual void setStartDate(const QDate& date) = 0;
    virtual QDate getDeliveryDate() const = 0;
    virtual void setDeliveryDate(const QDate& date) = 0;
    virtual QDate getDueDate() const = 0;
    virtual void setDueDate(const QDate& date) = 0;
    virtual geometry::Vec3 getProjectDimension() const = 0;
    // Also the entity dimensions.
    virtual void setProjectDimension(const geometry::Vec3& dimension) = 0;
    virtual eAcceptance getAcceptanceStatus() const = 0;
    virtual void setAcceptanceStatus(eAcceptance status) = 0;
    virtual int getCompleteness() const = 0;
    virtual void setCompleteness(int completeness) = 0;
    virtual eUnits getUnits() const = 0;
    virtual void setUnits(eUnits units) = 0;
    virtual std::string getProjectNotes() const = 0;
    virtual void setProjectNotes(const std::string& notes) = 0;
    virtual QPixmap getPreviewImage() const = 0;
    virtual void setPreviewImage(const QPixmap& image) = 0;
    virtual const AuxiliaryDataMap& getAuxiliaryData() const = 0;
    // An invalid QVariant when the key is absent.
    virtual QVariant getAuxiliaryData(const QString& key) const = 0;
    virtual void addAuxiliaryData(const QString& key, const QVariant& value) = 0;
    virtual void setAuxiliaryData(AuxiliaryDataMap&& data) = 0;
    virtual void clearAuxiliaryData() = 0;
};
