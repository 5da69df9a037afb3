#pragma once

#include "Model/eElementChangeSource.h"

#include <functional>
#include <map>

class AbstractDockablePanelForm;
class ContainerPreviewManager;
class ItemFormController;

// How the dock panel controller makes each of its forms: per form type, the maker, the
// connections between the new form and the controller, and, for the panels that serve several
// kinds of item, how the kind is set. A type without an entry has no form in this version.
class DockFormFactory
{
public:
    // A new form without a parent, of the class the form type stands for.
    using Maker = std::function<AbstractDockablePanelForm*(ContainerPreviewManager* previewManager)>;
    using Connector = std::function<void(AbstractDockablePanelForm& form, ItemFormController& controller)>;
    using KindSetter = std::function<void(AbstractDockablePanelForm& form, eElementChangeSource kind)>;

    struct Entry
    {
        Maker make;
        Connector connect;
        KindSetter setKind;
    };

    // The panels this version has: project, assembly, door, drawer, hardware, board and board
    // details, and the rotation panel.
    static DockFormFactory standard();

    void set(int formType, Entry entry);
    void remove(int formType);
    bool has(int formType) const;
    // Null without an entry.
    AbstractDockablePanelForm* make(int formType, ContainerPreviewManager* previewManager) const;
    void connect(int formType, AbstractDockablePanelForm& form, ItemFormController& controller) const;
    void setKind(int formType, AbstractDockablePanelForm& form, eElementChangeSource kind) const;

private:
    std::map<int, Entry> m_entries;
};
