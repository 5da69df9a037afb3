#pragma once

class CAssembly;

// What the dock asks of the resize and add-space setup form.
class IResizeSetupForm
{
public:
    enum Mode
    {
        Resize = 1,
        AddSpace = 2
    };

    struct Parameters
    {
        Mode mode = Resize;
        bool fractional = false;
        double dimensions[3] = {0.0, 0.0, 0.0};
        // The project's current assembly, owned by the model; may be null.
        CAssembly* assembly = nullptr;
    };

    virtual ~IResizeSetupForm() = default;
    virtual void init(const Parameters& parameters) = 0;
};
