#include "commands/CUpdateGraphicalOptionsCommand.h"

#include "Model/IModel.h"

#include "SettingsManager.h"

CUpdateGraphicalOptionsCommand::CUpdateGraphicalOptionsCommand(const CGraphicalOptions& options)
    : m_newOptions(options)
{
}

CUpdateGraphicalOptionsCommand* CUpdateGraphicalOptionsCommand::create(const CGraphicalOptions& options)
{
    return new CUpdateGraphicalOptionsCommand(options);
}

std::vector<CActionInfo> CUpdateGraphicalOptionsCommand::Do(IModel* model)
{
    return ValueExchange(model, false);
}

std::vector<CActionInfo> CUpdateGraphicalOptionsCommand::Undo(IModel* model)
{
    return ValueExchange(model, true);
}

eElementChangeSource CUpdateGraphicalOptionsCommand::getChangeSource() const
{
    return eGraphicalOptions;
}

std::vector<CActionInfo> CUpdateGraphicalOptionsCommand::ValueExchange(IModel* model, bool undo)
{
    CGraphicalOptions* options = model->getGraphicalOptions();
    if (undo) {
        options->setExplosionDistance(m_oldOptions.getExplosionDistance());
    } else {
        m_oldOptions.setExplosionDistance(options->getExplosionDistance());
        options->setExplosionDistance(m_newOptions.getExplosionDistance());
    }
    // The views draw the exploded view from the render settings, not from the model.
    render::SettingsManager::instance().explosionDistance = options->getExplosionDistance();
    return {CActionInfo(eGraphicalOptions)};
}
