#pragma once

namespace render {

// Where the engine's start reads the renderer the user prefers and records the one it chose
// (the application settings in the program).
class IRendererIdStore
{
public:
    virtual ~IRendererIdStore() = default;
    virtual int preferredRenderId() const = 0;
    virtual void setCurrentRenderId(int id) = 0;
};

} // namespace render
