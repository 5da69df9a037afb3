#pragma once

// A setup form that the dock can end as if the user had pressed its Cancel button: the form
// clears its preview and reports that it finished, not accepted.
class ICancellableSetupForm
{
public:
    virtual ~ICancellableSetupForm() = default;
    virtual void forceCancel() = 0;
};
