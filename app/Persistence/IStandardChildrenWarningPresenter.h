#pragma once

#include <string>

class StandardChildren;

// Tells the user which library objects a deletion leaves in the database; the deletion goes
// on whatever the answer.
class IStandardChildrenWarningPresenter
{
public:
    virtual ~IStandardChildrenWarningPresenter() = default;
    virtual void showWarning(StandardChildren& children, const std::string& kind, const std::string& name) = 0;
};
