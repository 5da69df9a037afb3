/*
 * Offers material pictures and turns a picked colour into a stored material by running an add
 * command, refilling the list and selecting the new entry. The icon size, the count of live boxes
 * and the ids of colours added this way are static, so the boxes share them. A box takes its
 * chosen id off the shared list when destroyed, and the destructor that brings the count to zero
 * starts the clean-up.
 */
#include "ui/materials/TextureComboBox.h"

#include "Materials/QComboBoxUtility.h"
#include "Model/CProject.h"
#include "Model/CTextureImage.h"
#include "Persistence/MaterialPersistence.h"
#include "commands/AddNewMaterialCommand.h"
#include "commands/DeleteMaterialCommand.h"
#include "commands/IUserPrompt.h"
#include "ui/materials/MaterialDialogSupport.h"
#include "ui/materials/TextureItemDelegate.h"

#include <QListView>

int TextureComboBox::s_TextureIconsWidth = 80;
int TextureComboBox::s_TextureIconsHeight = 80;
int TextureComboBox::s_openComboboxes = 0;
QList<int> TextureComboBox::s_addedCustomColors;

namespace
{
constexpr int kNoneEntry = 0;
constexpr int kVisibleEntries = 4;
}

// Made without a parent: the form's layout adopts it.
TextureComboBox::TextureComboBox(QWidget*) : QComboBox(nullptr)
{
    // activated comes from user choices only, so the setCurrentIndex call in onTextureChange does
    // not start the slot again.
    connect(this, qOverload<int>(&QComboBox::activated), this, &TextureComboBox::onTextureChange);
    ++s_openComboboxes;
    setMaxVisibleItems(kVisibleEntries);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setAutoScroll(false);
    // A view does not own its delegate, so the combo box is made its parent and deletes it.
    setItemDelegate(new TextureItemDelegate(this));
}

// A colour that ended up chosen counts as used.
TextureComboBox::~TextureComboBox()
{
    s_addedCustomColors.removeOne(QComboBoxUtility::getIdByIndex(currentIndex()));
    if (--s_openComboboxes == 0)
        clearUnusedCustomColors();
}

int TextureComboBox::textureIconsWidth() { return s_TextureIconsWidth; }
int TextureComboBox::textureIconsHeight() { return s_TextureIconsHeight; }
void TextureComboBox::setTextureIconsWidth(int width) { s_TextureIconsWidth = width; }
void TextureComboBox::setTextureIconsHeight(int height) { s_TextureIconsHeight = height; }

// Changes the width for all boxes but repaints this one only; the height stays as it is.
void TextureComboBox::changeTextureIconsWidth(int, int, int width)
{
    s_TextureIconsWidth = width;
    update();
}

void TextureComboBox::refill()
{
    QComboBoxUtility::invalidateTextures();
    QComboBoxUtility::populateTextures(this, s_TextureIconsWidth, s_TextureIconsHeight);
}

void TextureComboBox::onTextureChange(int index)
{
    // With 5 entries only index 4 goes on to the colour question; index 0 stays "None" even when
    // it is also the last entry.
    if (index == kNoneEntry || index != count() - 1)
        return;
    refill();
    const QColor color = MaterialDialogSupport::prompt().chooseColor(Qt::white, tr("Select Color"));
    int selected = kNoneEntry;
    if (color.isValid()) {
        auto* command = new AddNewMaterialCommand;
        command->m_type = 0;
        command->m_opacity = 0;
        command->m_scaleX = 1;
        command->m_scaleY = 1;
        command->m_width = 0;
        command->m_length = 0;
        command->m_thickness = 0;
        const CTextureImage texture(color);
        command->setTextureImage(&texture);
        int materialId = 0;
        if (MaterialDialogSupport::runMaterialCommand(command, &materialId)) {
            s_addedCustomColors.append(materialId);
            // The list must hold the new material before its index is looked up.
            refill();
            selected = QComboBoxUtility::getIndexById(materialId);
        }
    }
    // Falls back to "None" when no colour was picked or the command failed. setCurrentIndex
    // signals only a real change, so the explicit emit reaches listeners even when the index stays
    // the same.
    setCurrentIndex(selected);
    emit currentIndexChanged(selected);
}

bool TextureComboBox::isUsed(int materialId)
{
    // The project in memory is asked first, as its use of the material may not be stored yet.
    const CProject* project = CProject::getCurrentProject();
    if (project && project->isMaterialUsed(materialId))
        return true;
    std::vector<std::string> projects;
    persistence::getProjectsUsingMaterial(materialId, projects);
    return !projects.empty();
}

void TextureComboBox::clearUnusedCustomColors()
{
    if (s_addedCustomColors.isEmpty())
        return;
    constexpr int kOk = 0;
    const int answer = MaterialDialogSupport::prompt().ask(
        tr("Delete Unwanted Colors"),
        tr("There were unassigned custom colors created, would you like to remove them?"), {tr("Ok"), tr("Cancel")},
        1, 1);
    if (answer == kOk) {
        for (int materialId : s_addedCustomColors) {
            if (!isUsed(materialId))
                MaterialDialogSupport::runMaterialCommand(new DeleteMaterialCommand(materialId));
        }
    }
    s_addedCustomColors.clear();
}
