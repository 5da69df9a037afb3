/*
 * Builds one radio button for each entry of a table and uses the view type as the button's id.
 * That id links the parts: the current type passed to finish, the lookup in
 * setPerspectiveViewEnabled and the dialog's result use the same number.
 */
#include "MainView/RenderViewsDialog.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

struct ViewButton
{
    const char* objectName;
    render::View::ViewType type;
};

// The order here is the order on screen. A new view type needs only a new entry, as the label
// comes from View::getViewName.
constexpr ViewButton kButtons[] = {
    {"btnPerspective", render::View::VT_PERSPECTIVE},
    {"btnBack", render::View::VT_BACK},
    {"btnFront", render::View::VT_FRONT},
    {"btnTop", render::View::VT_TOP},
    {"btnBottom", render::View::VT_BOTTOM},
    {"btnLeft", render::View::VT_LEFT},
    {"btnRight", render::View::VT_RIGHT},
};

} // namespace

RenderViewsDialog::RenderViewsDialog(render::View::ViewType current, QWidget* parent)
    : RenderPopupDialog(tr("Views"), parent)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    for (const ViewButton& entry : kButtons) {
        auto* button = new QRadioButton(QString::fromStdString(render::View::getViewName(entry.type)), content);
        button->setObjectName(QString::fromLatin1(entry.objectName));
        column->addWidget(button);
        addButton(button, entry.type);
    }
    // The expanding spacer takes the spare height and keeps the buttons together at the top.
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    finish(content, QString(), current);
}

void RenderViewsDialog::setPerspectiveViewEnabled(bool enabled)
{
    // The lookup by id relies on the constructor having added the perspective button.
    buttonGroup()->button(render::View::VT_PERSPECTIVE)->setEnabled(enabled);
}
