/*
 * Gives the shared apply record its default construction and destruction.
 */
#include "Forms/ContouringVerifier.h"

ContouringVerifier::ContouringVerifier() = default;

ContouringVerifier::~ContouringVerifier() = default;
