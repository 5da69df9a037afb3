#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include <cstddef>
#include <functional>
#include <vector>

// A group of commands run as one undo step. Do runs the children first to last, and so does
// Undo: a group built from history pushes its newest command first.
class CNestedCommands : public ICommand
{
public:
    ~CNestedCommands() override;

    // Takes ownership; a null command is ignored.
    void pushCommand(ICommand* command);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;
    bool editModel() override;
    bool IsNestedUndoable() const;

    const std::vector<ICommand*>& children() const;
    int getAutoResizeMarker() const;
    // 1 lets the controller grow containers so that the command fits.
    void setAutoResizeMarker(int marker);

protected:
    // Do with the children run last to first when reversed.
    std::vector<CActionInfo> doChildren(IModel* model, bool reversed);
    bool isUndone() const;
    // For groups that only borrow their children.
    void releaseChildren();

private:
    // One pass over the children the last pass reached (all, unless it threw part-way).
    void runChildren(bool reversed, const std::function<void(ICommand*)>& step);

    bool m_undone = false;
    std::vector<ICommand*> m_children;
    std::vector<CActionInfo> m_records;
    int m_autoResizeMarker = 0;
    // The children the next Do or Undo runs: all, unless the last one threw part-way.
    static constexpr std::size_t kAllChildren = static_cast<std::size_t>(-1);
    std::size_t m_reachedFirst = 0;
    std::size_t m_reachedEnd = kAllChildren;
};
