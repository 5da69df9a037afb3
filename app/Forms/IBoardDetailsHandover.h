#pragma once

#include <memory>

class CContouring;
class CEdging;
class CJoinery;

// The board details panel's records that the joinery and contouring setups replace before the
// panel applies them to its edges, and the verified flag of its contouring handler, which the
// panel clears when its apply is refused.
class IBoardDetailsHandover
{
public:
    virtual ~IBoardDetailsHandover() = default;

    virtual std::unique_ptr<CJoinery> takeJoinery() = 0;
    virtual void putJoinery(std::unique_ptr<CJoinery> joinery) = 0;
    virtual std::unique_ptr<CContouring> takeContouring() = 0;
    virtual void putContouring(std::unique_ptr<CContouring> contouring) = 0;
    virtual std::unique_ptr<CEdging> takeEdging() = 0;
    virtual void putEdging(std::unique_ptr<CEdging> edging) = 0;
    virtual bool isHandlerVerified() const = 0;
    // Verified again, its messages emptied.
    virtual void resetHandler() = 0;
};
