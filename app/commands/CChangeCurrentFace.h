#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/FaceIdentifier.h"

#include <memory>

class ActionDetails;

// Makes an edge or surface of a board current and clears the board's current face of the
// other kind. Face id -1 clears the current face of the stored type.
class CChangeCurrentFace : public ICommand
{
public:
    explicit CChangeCurrentFace(const FaceIdentifier& face);
    static CChangeCurrentFace* create(FaceIdentifier& face);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;
    bool editModel() override;

private:
    std::vector<CActionInfo> exchange(IModel* model, bool undo);
    int faceId() const;

    FaceIdentifier m_face;
    std::shared_ptr<ActionDetails> m_details;
};
