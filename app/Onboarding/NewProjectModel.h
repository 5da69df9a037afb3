#pragma once

class CProject;
class ICustomerInfo;

// How the new-project pages put their project into the controller's model: only while no other
// project is open, since the model frees the project it replaces.
namespace NewProjectModel
{
// True when the project is, or has become, the current project; warns and leaves the model
// alone while another project is open.
bool open(CProject* project);
// The model's current customer becomes a copy of the customer.
void setCustomer(const ICustomerInfo& customer);
// A project still current and never saved is taken out of the model (and freed with it).
void dropUnsaved(const CProject* project);
}
