/*
 * Begins, rolls back and commits a transaction, each step reporting success.
 */
#pragma once

class ITransaction
{
public:
    virtual ~ITransaction() = default;
    virtual bool beginTransaction() = 0;
    virtual bool rollbackTransaction() = 0;
    virtual bool commitTransaction() = 0;
};
