/*
 * Shows the library as a searchable table and puts the chosen object into the open project. The
 * view sits on a filter proxy over the owned model, so a view row has to be turned back into a
 * model row before the model is asked for anything. Category buttons switch the model's active
 * type, clicks in the rename and delete columns change records through the shared prompt, and the
 * add button hands the selected entity to LibraryInsertion. Construction order matters: widgets
 * first, then the table's model, then the signal connections that need both.
 */
#include "ui/library/LibraryDialog.h"

#include "ui/library/LibraryRename.h"
#include "ui/library/LibraryTableViewDelegate.h"
#include "ui/widgets/SearchBox.h"
#include "ui/widgets/StyledTableView.h"

#include "Library/LibraryInsertion.h"
#include "Library/LibraryTableModel.h"
#include "Scene/GraphicsHolder.h"

#include "Model/IModel.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRegExp>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace {

const char* const kStyle = ":/styles/library-dialog";
constexpr int kRowHeight = 100;
constexpr int kMinimumWidth = 1366;
constexpr int kMinimumHeight = 768;

// Looks the text up in the "LibraryWidget" translation context, whereas the class's own tr() uses
// the dialog's context. Moving a string from one to the other loses its existing translation.
QString formText(const char* text)
{
    return QCoreApplication::translate("LibraryWidget", text);
}

// The object name is unique to each button here, while the accessible name states a role that
// several may share: the six category buttons all carry "categorySelectionButton".
QPushButton* button(const char* name, const char* text, const char* accessibleName, QWidget* parent)
{
    auto* made = new QPushButton(formText(text), parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(QString::fromLatin1(accessibleName));
    return made;
}

// The drag text of a category: appliances are assemblies.
QString kindOf(int category)
{
    // Assembly, Appliance and any value not listed take the default branch, so a new category with
    // its own insertion rules needs a case here as well.
    switch (category) {
    case LibraryTableModel::Door: return QStringLiteral("Door");
    case LibraryTableModel::Drawer: return QStringLiteral("Drawer");
    case LibraryTableModel::Hardware: return QStringLiteral("Hardware");
    case LibraryTableModel::Board: return QStringLiteral("Board");
    default: return QStringLiteral("Assembly");
    }
}

// Fetched from the controller at each use instead of being stored, so the controller has to exist
// whenever a question or a warning is shown.
IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}

} // namespace

// setupUi creates the widgets the later calls use, and setupTable must precede connectButtons
// because the selection model connected there comes from setting the table's model. The add button
// starts disabled since nothing is selected yet.
LibraryDialog::LibraryDialog(LibraryTableModel* model, bool showCategories, QWidget* parent)
    : BaseDialog(QString(), parent), m_model(model)
{
    setWindowTitle(tr("Library"));
    setupUi();
    setupContentWidgetStyle(QString::fromLatin1(kStyle));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setupTable();
    m_categoryRow->setVisible(showCategories);
    connectButtons();
    m_addButton->setEnabled(false);
    m_importButton->hide();
}

// Defined here, where LibraryTableModel is a complete type, as the unique_ptr needs it to delete
// the model. The model goes before the proxy and the widgets, which the QObject base deletes
// afterwards as children.
LibraryDialog::~LibraryDialog() = default;

// Needs m_categoryRow and m_categoryGroup to be set already. Joining the group makes the button
// exclusive with the others and fixes its position in the handler table of connectButtons.
QPushButton* LibraryDialog::categoryButton(const char* name, const char* text)
{
    QPushButton* made = button(name, text, "categorySelectionButton", m_categoryRow);
    made->setCheckable(true);
    m_categoryGroup->addButton(made);
    return made;
}

void LibraryDialog::setupUi()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("LibraryWidget"));
    m_categoryRow = new QWidget(form);
    m_categoryRow->setObjectName(QStringLiteral("typeSelectionButtonsWidget"));
    m_categoryGroup = new QButtonGroup(this);
    m_categoryGroup->setObjectName(QStringLiteral("categoryButtonGroup"));
    m_categoryGroup->setExclusive(true);
    auto* categories = new QHBoxLayout(m_categoryRow);
    // The order of these six calls is a contract: connectButtons pairs the group's buttons with
    // its handlers by position. Inserting or moving a category means changing both places alike.
    categories->addWidget(categoryButton("assembliesButton", "Assemblies"));
    categories->addWidget(categoryButton("doorsButton", "Doors"));
    categories->addWidget(categoryButton("drawersButton", "Drawers"));
    categories->addWidget(categoryButton("hardwareButton", "Hardware"));
    categories->addWidget(categoryButton("boardsButton", "Boards"));
    categories->addWidget(categoryButton("applianceButton", "Appliance"));
    // Checking a button in code emits toggled but not clicked, and the handlers listen to clicked,
    // so this marks the first category without changing the model's active type.
    m_categoryGroup->buttons().first()->setChecked(true);
    categories->addStretch();
    m_searchBox = new SearchBox(m_categoryRow);
    m_searchBox->setObjectName(QStringLiteral("searchBox"));
    categories->addWidget(m_searchBox);

    m_table = new StyledTableView(form);
    m_table->setObjectName(QStringLiteral("libraryTableView"));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(false);

    m_importButton = button("importProjectButton", "Import Project from My Device", "linkLikeButton", form);
    m_cancelButton = button("cancelButton", "Cancel", "cancelButton", form);
    m_addButton = button("addButton", "Add", "primaryButton", form);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_importButton);
    bottom->addStretch();
    bottom->addWidget(m_cancelButton);
    bottom->addStretch();
    bottom->addWidget(m_addButton);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(m_categoryRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
}

void LibraryDialog::setupTable()
{
    // Sorting and filtering happen in the proxy, so the model's own row order stays untouched.
    // Only the name column is searched; text found in the notes alone does not keep a row visible.
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model.get());
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterKeyColumn(LibraryTableModel::NameColumn);
    m_table->setModel(m_proxy);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->verticalHeader()->hide();
    m_delegate = new LibraryTableViewDelegate(this);
    m_table->setItemDelegate(m_delegate);
    // Wide enough for the 64 pixel preview plus five blur indents, so a change to either delegate
    // constant carries through to the column.
    const int previewWidth = LibraryTableViewDelegate::kPreviewImageSize + 5 * StyledRowDelegate::kBlurIndent;
    m_table->setColumnsWidth(previewWidth, {{QHeaderView::Fixed, {}},
                                            {QHeaderView::Stretch,
                                             {LibraryTableModel::NameColumn, LibraryTableModel::NotesColumn}}});
}

void LibraryDialog::connectButtons()
{
    // The row is selected first because that enables the add button through onSelectionChanged;
    // click() on a disabled button does nothing. A double click thus follows the same path as
    // selecting a row and pressing Add.
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        m_table->selectRow(index.row());
        m_addButton->click();
    });
    connect(m_table, &QAbstractItemView::clicked, this, &LibraryDialog::onCellClicked);
    // A view gets a new selection model when its model is set. Calling setModel again later would
    // leave this connection on the old one, and the add button would stop following the selection.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LibraryDialog::onSelectionChanged);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_addButton, &QPushButton::clicked, this, &LibraryDialog::onAddLibraryItem);
    connect(m_importButton, &QPushButton::clicked, this, &LibraryDialog::onImport);
    const QList<QAbstractButton*> buttons = m_categoryGroup->buttons();
    // Handler n serves button n in the order the buttons joined the group: index 0 is assemblies,
    // index 5 appliances. The loop runs over the buttons, so a seventh button without a seventh
    // handler would read past the array.
    void (LibraryDialog::*handlers[])() = {&LibraryDialog::onAssemblyTypeSelected, &LibraryDialog::onDoorTypeSelected,
                                        &LibraryDialog::onDrawerTypeSelected,   &LibraryDialog::onHardwareTypeSelected,
                                        &LibraryDialog::onBoardTypeSelected,    &LibraryDialog::onApplianceTypeSelected};
    for (int n = 0; n < buttons.size(); ++n)
        connect(buttons[n], &QAbstractButton::clicked, this, handlers[n]);
    connect(m_searchBox, &SearchBox::search, this, &LibraryDialog::onSearch);
}

// The dialog takes ownership of the new model and both end with this call. The result is the
// QDialog code, Accepted or Rejected, and callers that preselect one category hide the category
// row.
int LibraryDialog::showLibrary(int category, bool showCategories, QWidget* parent)
{
    LibraryDialog dialog(new LibraryTableModel(static_cast<LibraryTableModel::ItemType>(category)), showCategories,
                         parent);
    return dialog.exec();
}

int LibraryDialog::showFullLibrary(QWidget* parent)
{
    return showLibrary(LibraryTableModel::FullLibrary, true, parent);
}

int LibraryDialog::showAssemblyLibrary(QWidget* parent)
{
    return showLibrary(LibraryTableModel::Assembly, false, parent);
}

int LibraryDialog::showDoorLibrary(QWidget* parent)
{
    return showLibrary(LibraryTableModel::Door, false, parent);
}

int LibraryDialog::showDrawerLibrary(QWidget* parent)
{
    return showLibrary(LibraryTableModel::Drawer, false, parent);
}

int LibraryDialog::showHardwareLibrary(QWidget* parent)
{
    return showLibrary(LibraryTableModel::Hardware, false, parent);
}

int LibraryDialog::showBoardLibrary(QWidget* parent)
{
    return showLibrary(LibraryTableModel::Board, false, parent);
}

int LibraryDialog::showApplianceLibrary(QWidget* parent)
{
    return showLibrary(LibraryTableModel::Appliance, false, parent);
}

// Emptying a selection also reaches onSelectionChanged, which disables the add button.
void LibraryDialog::clearSelection()
{
    m_table->clearSelection();
}

// With a filter that leaves model rows 2 and 5, view row 1 maps to 5. Column 0 is used because
// only the row matters. An invalid index gives -1, which renameRecord and deleteRecord turn away.
int LibraryDialog::sourceRow(const QModelIndex& index) const
{
    return m_proxy->mapToSource(m_proxy->index(index.row(), 0)).row();
}

// The proxy filters rows only, so the column numbers of the view and the model agree and can be
// compared directly; the row still needs mapping.
void LibraryDialog::onCellClicked(const QModelIndex& index)
{
    if (index.column() == LibraryTableModel::RenameColumn)
        renameRecord(sourceRow(index));
    else if (index.column() == LibraryTableModel::DeleteColumn)
        deleteRecord(sourceRow(index));
}

// Expects a model row. The loop ends without a change when the user cancels, empties the text or
// leaves the name as it was.
void LibraryDialog::renameRecord(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Kept as a separate string because the loop compares each answer with the old name and the
    // prompts show it.
    const QString name = m_model->getLibraryItem(static_cast<unsigned>(row)).name;
    std::optional<QString> wanted = prompt().askText(LibraryTexts::title(), QStringLiteral("Rename library ") + name, name);
    while (wanted && !wanted->isEmpty() && *wanted != name) {
        if (m_model->findItemByName(*wanted, true, true) >= 0) {
            // The rejected name is offered again for editing, so the user can correct it. The new
            // answer then goes back through the loop condition and the lookup before anything is
            // written.
            wanted = prompt().askText(LibraryTexts::title(),
                                      tr("Name '%1' already in use. Please provide a different name.").arg(*wanted),
                                      *wanted);
            continue;
        }
        if (!m_model->renameItem(row, *wanted))
            prompt().warn(LibraryTexts::title(), LibraryTexts::renameFailed());
        return;
    }
}

// Expects a model row, and does nothing when it is outside the model.
void LibraryDialog::deleteRecord(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QString name = m_model->getLibraryItem(static_cast<unsigned>(row)).name;
    const QStringList buttons{tr("Yes"), tr("Cancel")};
    const QString question = tr("Are you sure you want to permanently delete '%1' from your database?").arg(name);
    // The answer is the index of the pressed button: 0 is "Yes", and every other result leaves the
    // record alone. Reordering the button list would change what confirms the deletion.
    if (prompt().ask(LibraryTexts::title(), question, buttons, 0, 1) != 0)
        return;
    if (!m_model->deleteItem(row))
        prompt().warn(LibraryTexts::title(), LibraryTexts::deleteFailed());
}

// The arguments only describe what changed, so the selection model is asked whether anything is
// still selected.
void LibraryDialog::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    m_addButton->setEnabled(m_table->selectionModel()->hasSelection());
}

void LibraryDialog::onImport() {}

// Shared by the six category slots. The cast is unchecked, so the value passed has to be one of
// the model's ItemType values.
void LibraryDialog::selectCategory(int category)
{
    m_model->setActiveItemType(static_cast<LibraryTableModel::ItemType>(category));
    // A reset clears the selection without a selection signal.
    m_addButton->setEnabled(false);
}

void LibraryDialog::onAssemblyTypeSelected()
{
    selectCategory(LibraryTableModel::Assembly);
}

void LibraryDialog::onDoorTypeSelected()
{
    selectCategory(LibraryTableModel::Door);
}

void LibraryDialog::onDrawerTypeSelected()
{
    selectCategory(LibraryTableModel::Drawer);
}

void LibraryDialog::onHardwareTypeSelected()
{
    selectCategory(LibraryTableModel::Hardware);
}

void LibraryDialog::onBoardTypeSelected()
{
    selectCategory(LibraryTableModel::Board);
}

// Appliances are a category of their own for browsing, although kindOf has them inserted as
// "Assembly".
void LibraryDialog::onApplianceTypeSelected()
{
    selectCategory(LibraryTableModel::Appliance);
}

// An invalid expression matches nothing rather than everything.
void LibraryDialog::onSearch(const QString& text)
{
    // The text is a pattern matched anywhere in the name, ignoring case: "^base" keeps names that
    // start with "base" or "Base". Characters such as "(" or "." therefore have their expression
    // meaning.
    QRegExp expression(text, Qt::CaseInsensitive, QRegExp::RegExp);
    if (!expression.isValid())
        expression = QRegExp(QStringLiteral("[^\\s\\S]"));
    m_proxy->setFilterRegExp(expression);
}

// Each early return leaves the dialog open and the project unchanged, whether the cause is no
// selection, no entity, no model or no open project.
void LibraryDialog::onAddLibraryItem()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // Selected rows are proxy rows; handing one to the model unmapped would fetch a different
    // object as soon as a filter or sort is active.
    IEntity* entity = m_model->getLibraryItemEntity(sourceRow(selected.first()));
    IModel* model = GET_CONTROLLER()->accessModel();
    if (!entity || !model || !model->getCurrentProject())
        return;
    LibraryInsertion insertion(GraphicsHolder::m_instance, prompt());
    const QString kind = kindOf(m_model->getActiveItemType());
    // Assemblies, and with them appliances, go in with an empty candidate list. Doors, drawers,
    // hardware and boards get the candidates that LibraryInsertion collects from the model.
    const std::vector<render::Object*> candidates =
        kind == QLatin1String("Assembly") ? std::vector<render::Object*>() : insertion.levelCandidates(*model);
    // A failed insertion keeps the dialog open, so the user can try again or choose another
    // object.
    if (insertion.insert(kind, entity, candidates))
        accept();
}
