#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/ItemIdentifier.h"

#include <memory>
#include <string>
#include <vector>

namespace helpers {

class VerifierBase;

// The rename check of the panels: looks for siblings of the same and of the other kinds of
// the container that bear the name and offers a free one. Run directly, never through the
// controller; the caller reads the result name and the accepted flag after Do.
class CMakeUniqueNameCommand : public ICommand
{
public:
    // Null for item types outside 4 to 16 and for items the model does not hold.
    static CMakeUniqueNameCommand* create(const std::string& name, const ItemIdentifier& item);

    explicit CMakeUniqueNameCommand(std::string oldName);
    ~CMakeUniqueNameCommand() override;

    // Takes ownership; null is ignored.
    void pushVerifier(VerifierBase* verifier);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    const std::string& getResultName() const;
    bool isAccepted() const;

private:
    void offer(const std::string& requested, const std::string& proposed);

    std::string m_oldName;
    std::vector<std::unique_ptr<VerifierBase>> m_verifiers;
    std::string m_resultName;
    bool m_accepted = false;
};

} // namespace helpers
