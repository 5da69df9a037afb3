#pragma once

#include "commands/ActionDetails.h"

// The details of hole records; observers tell them apart by their class.
class AttributeActionDetails : public ActionDetails
{
};
