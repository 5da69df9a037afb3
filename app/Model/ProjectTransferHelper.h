#pragma once

#include "Model/eTable.h"

#include <QString>

#include <string>

// What one transfer of an entity tree between two databases settles: free library names, a
// free project name for the target customer, and the copy of every material the tree uses.
// The model and the persistence layer see only this interface; the import/export module
// implements it. Every member is pure or inline, so the type information is emitted wherever
// the interface is used and the lower modules need not link the one above them.
class ProjectTransferHelper
{
public:
    virtual ~ProjectTransferHelper() = default;

    virtual std::string getName(const std::string& name, eTable table) = 0;
    virtual std::string getProjectName(const std::string& name) = 0;
    // The id in the target of the source material, copied there at its first use; 0 for 0 and
    // for a material the source does not hold. A copy that fails marks the transfer failed.
    virtual int save_texture(int sourceMaterialId) = 0;

    // Whether a material or its picture could not be stored: the transfer must not commit.
    virtual bool failed() const = 0;
    virtual QString failure() const = 0;
    // Removes the picture files the transfer wrote, when it rolls back.
    virtual void removeWrittenFiles() = 0;

protected:
    ProjectTransferHelper() = default;
    ProjectTransferHelper(const ProjectTransferHelper&) = default;
    ProjectTransferHelper& operator=(const ProjectTransferHelper&) = default;
};
