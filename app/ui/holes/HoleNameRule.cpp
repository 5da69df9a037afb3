/*
 * Keeps hole names unique on a board by gathering the names in use and asking for a proposal that
 * avoids them. A proposal equal to the typed name means the name was free; otherwise the field
 * takes the proposal, with or without a question first.
 */
#include "ui/holes/HoleNameRule.h"

#include "commands/IUserPrompt.h"
#include "commands/UniqueObjectName.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace HoleNameRule {

namespace {

void addNames(const CHoleMixinCollection& face, std::vector<std::string>& names)
{
    int id = -1;
    for (int n = 0; n < face.getHoles().size(); ++n) {
        if (const CHole* hole = face.getHoleByNumber(n, id))
            names.push_back(hole->getHoleName());
    }
}

// Free functions have no tr of their own, so the translation context is named here.
QString tr(const char* text)
{
    return QCoreApplication::translate("HolesForm", text);
}

// The values follow the order of the button texts given to the prompt.
enum AskButton
{
    eRetry = 0,
    eAutoGenerate = 1
};

} // namespace

std::vector<std::string> holeNames(const CBoard& board)
{
    std::vector<std::string> names;
    int id = -1;
    for (int n = 0; n < board.surfaces().size(); ++n) {
        if (const CSurface* surface = board.getSurfaceByNumber(n, id))
            addNames(*surface, names);
    }
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        if (const CEdge* edge = board.getEdgeByIndex(i))
            addNames(*edge, names);
    }
    return names;
}

bool check(QLineEdit& field, const CBoard* board, const CHole* edited, bool ask, IUserPrompt& prompt)
{
    const std::string name = field.text().toStdString();
    // Tested before the names are gathered, because the edited hole's own name is among them and
    // would look taken.
    if (edited && name == edited->getHoleName())
        return true;
    if (!board)
        return false;
    const std::string proposal = helpers::proposeUniqueName(name, holeNames(*board));
    if (proposal == name)
        return true;
    if (ask) {
        const QString text =
            tr("Hole with the name \"%1\" already exists.").arg(field.text()) + QLatin1Char('\n')
            + tr("Do you want to set another name or auto-generate unique name?\n(Proposed auto-generated name "
                 "is:\"%1\")")
                  .arg(QString::fromStdString(proposal));
        const int answer = prompt.ask(tr("Wrong hole name"), text, {tr("Retry"), tr("Auto-generate")}, eRetry, eRetry);
        if (answer == eRetry)
            return false;
    }
    // Callers must read the name from the field again after a true result, since it may have
    // changed here.
    field.setText(QString::fromStdString(proposal));
    return true;
}

} // namespace HoleNameRule
