#pragma once

#include <QCoreApplication>

// Deleting a stored project or customer after the user confirms, with the warning about the
// library objects they refer to. The project open in the workspace is never deleted. A delete
// that fails is told.
class RecordDeletion
{
    Q_DECLARE_TR_FUNCTIONS(RecordDeletion)

public:
    enum class Outcome
    {
        Kept,    // refused, or not confirmed: nothing was tried
        Deleted,
        Failed,  // tried and rolled back; the user has been told
    };

    static Outcome deleteProject(int projectId);
    // The customer with every project of it.
    static Outcome deleteCustomer(int customerId);

private:
    static bool confirmed(const QString& title, const QString& text);
    static Outcome reported(bool deleted, const QString& title, const QString& failure);
};
