#include "ui/library/CSelectStandardDialog.h"

#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"

#include "ui/library/LibraryRename.h"
#include "ui/library/StandardsTableWidget.h"

#include "Library/IStandardDataProvider.h"
#include "Library/LibraryChildren.h"
#include "Library/LibraryTableModel.h"
#include "Library/StandardDataProviderFactory.h"
#include "Widgets/QTableWidgetUtility.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Column
{
    const char* header;
    int width;
};

const Column kColumns[] = {{QT_TRANSLATE_NOOP("CSelectStandardDialog", "Name"), 100},
                           {QT_TRANSLATE_NOOP("CSelectStandardDialog", "Bottom"), 70},
                           {QT_TRANSLATE_NOOP("CSelectStandardDialog", "Left"), 70},
                           {QT_TRANSLATE_NOOP("CSelectStandardDialog", "Front"), 70},
                           {QT_TRANSLATE_NOOP("CSelectStandardDialog", "Height"), 70},
                           {QT_TRANSLATE_NOOP("CSelectStandardDialog", "Width"), 70},
                           {QT_TRANSLATE_NOOP("CSelectStandardDialog", "Depth"), 70},
                           {QT_TRANSLATE_NOOP("CSelectStandardDialog", "Notes"), 150}};
constexpr int kColumnCount = 8;

QString commandTextOf(int type)
{
    switch (type) {
    case StandardDataProviderFactory::kDoors: return QStringLiteral("Door");
    case StandardDataProviderFactory::kDrawers: return QStringLiteral("Drawer");
    case StandardDataProviderFactory::kHardware: return QStringLiteral("Hardware");
    case StandardDataProviderFactory::kBoards: return QStringLiteral("Board");
    default: return QStringLiteral("Assembly");
    }
}

IUserPrompt& prompt()
{
    return CController::getController()->prompt();
}

} // namespace

CSelectStandardDialog::CSelectStandardDialog(int type, const QString& title, QWidget* parent)
    : CHelpDialog(QString(), parent)
    , m_provider(StandardDataProviderFactory::createStandardDataProvider(type))
{
    if (!m_provider)
        m_provider.reset(StandardDataProviderFactory::createStandardDataProvider(StandardDataProviderFactory::kAssemblies));
    m_helpTopic = m_provider->getHelpUrl();
    setupUi();
    m_table->setCommandText(commandTextOf(type));
    m_table->setProviders({m_provider.get()});
    m_table->setDragEnabled(true);
    if (!title.isEmpty())
        setWindowTitle(title);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &CSelectStandardDialog::onSelectionChanged);
    connect(m_table, &QTableWidget::itemDoubleClicked, this, &CSelectStandardDialog::onRename);
    connect(m_ok, &QPushButton::clicked, this, &CSelectStandardDialog::onOk);
    connect(m_cancel, &QPushButton::clicked, this, &CSelectStandardDialog::onCancel);
    connect(m_rename, &QPushButton::clicked, this, &CSelectStandardDialog::onRename);
    connect(m_delete, &QPushButton::clicked, this, &CSelectStandardDialog::onDelete);
}

CSelectStandardDialog::~CSelectStandardDialog() = default;

void CSelectStandardDialog::setupUi()
{
    setObjectName(QStringLiteral("CSelectStandardDialogClass"));
    setWindowTitle(QCoreApplication::translate("CSelectStandardDialogClass", "Library"));
    m_table = new StandardsTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidgetStandards"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setColumnCount(kColumnCount);
    for (int column = 0; column < kColumnCount; ++column)
        QTableWidgetUtility::setHeaderItem(m_table, column, kColumns[column].width, tr(kColumns[column].header));
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("labelPreview"));
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setFixedSize(kPreviewSize, kPreviewSize);
    const auto button = [this](const char* name, const char* text) {
        auto* made = new QPushButton(QCoreApplication::translate("CSelectStandardDialogClass", text), this);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    m_rename = button("pushRenameButton", "Rename");
    m_rename->setAutoDefault(false);
    m_delete = button("pushDeleteButton", "Delete");
    m_ok = button("pushButtonOk", "OK");
    m_ok->setAutoDefault(true);
    m_ok->setDefault(true);
    m_cancel = button("pushButtonCancel", "Cancel");

    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(m_preview);
    previewColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_table);
    top->addLayout(previewColumn);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QPushButton* each : {m_rename, m_delete, m_ok, m_cancel})
        bottom->addWidget(each);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
}

void CSelectStandardDialog::loadData(bool library)
{
    m_provider->getByStandard(library, false);
    m_table->clearContents();
    m_table->setRowCount(0);
    for (int row = 0; row < m_provider->getElemNumber(); ++row) {
        m_table->insertRow(row);
        fillRow(row);
    }
    updateButtons();
}

void CSelectStandardDialog::fillRow(int row)
{
    int modelId = -1;
    const IEntity* entity = m_provider->getElemByNumber(row, modelId);
    const geometry::Vec3& at = m_provider->getCoordinates(entity);
    const geometry::Vec3& size = m_provider->getDimensions(entity);
    const QString texts[kColumnCount] = {m_provider->getName(entity),
                                         LibraryTableModel::lengthText(at.x),
                                         LibraryTableModel::lengthText(at.y),
                                         LibraryTableModel::lengthText(at.z),
                                         LibraryTableModel::lengthText(size.x),
                                         LibraryTableModel::lengthText(size.y),
                                         LibraryTableModel::lengthText(size.z),
                                         TextLimit::shownText(m_provider->getNotes(entity),
                                                              EditLimits::kMaxShownNoteLength)};
    for (int column = 0; column < kColumnCount; ++column)
        QTableWidgetUtility::setTextItemReadonly(m_table, row, column, texts[column], modelId, 0.0);
    m_table->item(row, 0)->setFlags(m_table->item(row, 0)->flags() | Qt::ItemIsDragEnabled);
}

int CSelectStandardDialog::getSelectedIndex() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_table->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

IEntity* CSelectStandardDialog::getSelected(bool loadChildren) const
{
    const int row = getSelectedIndex();
    int modelId = -1;
    IEntity* entity = row >= 0 ? m_provider->getElemByNumber(row, modelId) : nullptr;
    if (entity && loadChildren)
        loadLibraryChildren(*entity);
    return entity;
}

void CSelectStandardDialog::updateButtons()
{
    const bool rows = m_table->rowCount() > 0;
    m_rename->setEnabled(rows);
    m_delete->setEnabled(rows);
}

bool CSelectStandardDialog::isUnique(const QString& name) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, 0) && m_table->item(row, 0)->text() == name)
            return false;
    }
    return true;
}

void CSelectStandardDialog::onOk()
{
    accept();
}

void CSelectStandardDialog::onCancel()
{
    reject();
}

void CSelectStandardDialog::onSelectionChanged()
{
    IEntity* entity = getSelected(true);
    if (!entity) {
        m_preview->clear();
        return;
    }
    const QPixmap picture = m_provider->getPreviewImage(entity);
    if (picture.isNull())
        m_preview->clear();
    else
        m_preview->setPixmap(picture.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_table->item(getSelectedIndex(), 0)->setData(Qt::UserRole, StandardsTableWidget::entityData(entity));
}

void CSelectStandardDialog::onRename()
{
    IEntity* entity = getSelected(false);
    if (!entity)
        return;
    const std::optional<QString> name = askLibraryName(prompt(), m_provider->getName(entity),
                                                       [this](const QString& wanted) { return !isUnique(wanted); });
    if (!name)
        return;
    if (m_provider->rename(entity, *name))
        m_table->item(getSelectedIndex(), 0)->setText(*name);
    else
        prompt().warn(LibraryTexts::title(), LibraryTexts::renameFailed());
}

void CSelectStandardDialog::onDelete()
{
    const int row = getSelectedIndex();
    IEntity* entity = getSelected(false);
    if (!entity)
        return;
    const QStringList buttons{tr("Yes"), tr("Cancel")};
    if (prompt().ask(LibraryTexts::title(), LibraryTexts::deleteQuestion(m_provider->getName(entity)), buttons, 0, 1) != 0)
        return;
    int modelId = -1;
    m_provider->getElemByNumber(row, modelId);
    if (!m_provider->deleteWithChildren(modelId, entity)) {
        prompt().warn(LibraryTexts::title(), LibraryTexts::deleteFailed());
        return;
    }
    m_table->removeRow(row);
    updateButtons();
}
