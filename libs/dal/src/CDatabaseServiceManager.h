#pragma once

class DalContext;

// Holds the process's data-access context; it is not owned.
class CDatabaseServiceManager
{
public:
    static void init(DalContext* context);
    static DalContext* context();

private:
    static DalContext* s_context;
};
