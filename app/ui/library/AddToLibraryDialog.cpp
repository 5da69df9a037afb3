#include "ui/library/AddToLibraryDialog.h"
#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"

#include "Scene/PreviewLayout.h"
#include "Scene/ViewRoutines.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Persistence/StandardLibrary.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/photorender/YafarayPhotoRenderer.h"

#include "Engine/OgreEngine.h"
#include "Views/OgreView.h"

#include <OgreViewport.h>

#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

const char* const kStyle = ":/styles/add-to-library-dialog";

QString formText(const char* text)
{
    return QCoreApplication::translate("AddToLibraryWidget", text);
}

QLabel* headerLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(formText(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(QStringLiteral("headerLabel"));
    return label;
}

// The library's picture of an object: ray traced alone, on the preview background.
void snapshot(QPixmap& picture, render::Object* object, render::OgreView& view)
{
    YafarayPhotoRenderer::renderObjectToPixmap(picture, object, &view);
}

} // namespace

AddToLibraryDialog::AddToLibraryDialog(QWidget* parent) : BaseDialog(QStringLiteral("welcome.html"), parent)
{
    setBorderRadius(0);
    setWindowTitle(tr("Add To Library"));
    setupUi();
    setupContentWidgetStyle(QString::fromLatin1(kStyle));
    connect(m_saveButton, &QPushButton::clicked, this, &AddToLibraryDialog::onSelect);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

AddToLibraryDialog::~AddToLibraryDialog() = default;

void AddToLibraryDialog::setupUi()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("AddToLibraryWidget"));
    form->setMinimumSize(800, 500);
    m_previewLayout = new PreviewLayout(form);
    m_previewLayout->setObjectName(QStringLiteral("previewLayout"));
    m_previewLayout->setAcceptDrops(false);
    m_previewLayout->setViewLayout(1);
    if (render::OgreView* view = m_previewLayout->getPerspectiveView()) {
        view->setView(render::View::VT_PERSPECTIVE, false);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        if (Ogre::Viewport* viewport = view->getViewport())
            viewport->setBackgroundColour(Ogre::ColourValue::White);
    }
    m_nameEdit = new QLineEdit(form);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_typeCombo = new QComboBox(form);
    m_typeCombo->setObjectName(QStringLiteral("typeComboBox"));
    m_typeCombo->setAccessibleName(QStringLiteral("styledCombo"));
    m_typeCombo->addItems({"Assembly", "Door", "Drawer", "Hardware", "Board"});
    m_typeCombo->setEnabled(false);
    m_notesEdit = new QPlainTextEdit(form);
    m_notesEdit->setObjectName(QStringLiteral("notesEdit"));
    TextLimit::apply(*m_notesEdit, EditLimits::kMaxNoteLength);
    m_cancelButton = new QPushButton(formText("Cancel"), form);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAccessibleName(QStringLiteral("cancelButton"));
    m_saveButton = new QPushButton(formText("Save"), form);
    m_saveButton->setObjectName(QStringLiteral("selectButton"));
    m_saveButton->setAccessibleName(QStringLiteral("primaryButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    buttons->addWidget(m_saveButton);
    auto* column = new QVBoxLayout;
    column->addWidget(headerLabel("nameHeaderLabel", "Name", form));
    column->addWidget(m_nameEdit);
    column->addWidget(headerLabel("typeHeaderLabel", "Type", form));
    column->addWidget(m_typeCombo);
    column->addWidget(headerLabel("notesHeaderLabel", "Notes", form));
    column->addWidget(m_notesEdit);
    column->addStretch();
    column->addLayout(buttons);
    auto* layout = new QHBoxLayout(form);
    layout->addWidget(m_previewLayout, 1);
    layout->addLayout(column);
}

void AddToLibraryDialog::showItem(const IEntity& item, Kind kind)
{
    m_nameEdit->setText(QString::fromStdString(item.getName()));
    m_typeCombo->setCurrentIndex(kind);
}

void AddToLibraryDialog::setItem(CAssembly* assembly)
{
    m_previewLayout->setPreview(assembly);
    showItem(*assembly, AssemblyKind);
}

void AddToLibraryDialog::setItem(CDoor* door)
{
    m_previewLayout->setPreview(door);
    showItem(*door, DoorKind);
}

void AddToLibraryDialog::setItem(CDrawer* drawer)
{
    m_previewLayout->setPreview(drawer);
    showItem(*drawer, DrawerKind);
}

void AddToLibraryDialog::setItem(CHardware* hardware)
{
    m_previewLayout->setPreview(hardware);
    showItem(*hardware, HardwareKind);
}

void AddToLibraryDialog::setItem(CBoard* board)
{
    m_previewLayout->setPreview(board);
    showItem(*board, BoardKind);
}

void AddToLibraryDialog::setItem(IEntity* item)
{
    if (auto* assembly = dynamic_cast<CAssembly*>(item))
        setItem(assembly);
    else if (auto* door = dynamic_cast<CDoor*>(item))
        setItem(door);
    else if (auto* drawer = dynamic_cast<CDrawer*>(item))
        setItem(drawer);
    else if (auto* hardware = dynamic_cast<CHardware*>(item))
        setItem(hardware);
    else if (auto* board = dynamic_cast<CBoard*>(item))
        setItem(board);
}

QString AddToLibraryDialog::getName() const
{
    return m_nameEdit->text();
}

QString AddToLibraryDialog::getNotes() const
{
    return m_notesEdit->document()->toRawText();
}

void AddToLibraryDialog::onSelect()
{
    if (!isNameValid(m_nameEdit->text()))
        return;
    takePreviewSnapshot();
    accept();
}

bool AddToLibraryDialog::isNameValid(const QString& name)
{
    IUserPrompt& prompt = CController::getController()->prompt();
    if (name.isEmpty()) {
        prompt.warn(QStringLiteral("The Name is empty"), QStringLiteral("The Name is empty, please input name."));
        return false;
    }
    const std::string wanted = name.toStdString();
    bool unique = false;
    switch (m_previewLayout->previewType()) {
    case render::OgreEngine::OT_ASSEMBLY: unique = persistence::isStandardAssemblyNameUnique(wanted); break;
    case render::OgreEngine::OT_DOOR: unique = persistence::isStandardDoorNameUnique(wanted); break;
    case render::OgreEngine::OT_DRAWER: unique = persistence::isStandardDrawerNameUnique(wanted); break;
    case render::OgreEngine::OT_HARDWARE: unique = persistence::isStandardHardwareNameUnique(wanted); break;
    case render::OgreEngine::OT_BOARD: unique = persistence::isStandardBoardNameUnique(wanted); break;
    default: break;
    }
    if (!unique)
        prompt.warn(tr("The Name is not Unique"), tr("The selected name is not unique, please input another."));
    return unique;
}

void AddToLibraryDialog::takePreviewSnapshot()
{
    ViewRoutines::createStandardMaterial();
    render::Object* object = m_previewLayout->getPreviewObject();
    render::OgreView* view = m_previewLayout->getPerspectiveView();
    if (object && view)
        snapshot(m_preview, object, *view);
}

void AddToLibraryDialog::showEvent(QShowEvent* event)
{
    if (render::OgreView* view = m_previewLayout->getPerspectiveView())
        view->resize(view->width(), view->height(), true);
    BaseDialog::showEvent(event);
}
