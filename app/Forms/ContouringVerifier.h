#pragma once

#include "Model/CContouring.h"
#include "Model/CEdging.h"

#include <list>
#include <memory>
#include <string>

// Whether the board-details panel accepted the last apply, and the edge profile and band
// edging it is to write. Users reach the fields directly; setting a record deletes the one it
// replaces. Destruction deletes the edging, then the profile, then empties the messages.
class ContouringVerifier
{
public:
    ContouringVerifier();
    virtual ~ContouringVerifier();

    ContouringVerifier(const ContouringVerifier&) = delete;
    ContouringVerifier& operator=(const ContouringVerifier&) = delete;

    // False from a refused apply until the panel leaves its not-verified state or a setup
    // resets it after its own apply.
    bool verified = true;
    // Emptied by the setups after every apply; the panel puts nothing here.
    std::list<std::string> messages;
    // Null for none.
    std::unique_ptr<CContouring> contouring;
    // Null for none.
    std::unique_ptr<CEdging> edging;
};
