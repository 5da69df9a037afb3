/*
 * Sets up and drives a real report wizard window for the tests. SetUp() gives each test its own
 * settings path, an empty configuration store and a parts list report; open() then shows a new
 * dialog over a report, and the helpers work its lists and boxes with simulated mouse and key
 * events. Their ASSERT checks end only the helper itself, so the calling test runs on after such a
 * failure.
 */
#include "WizardFixture.h"

#include "Reporting/xml_configuration.h"
#include "Shell/Config.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace preview_test {

void WizardFixture::SetUp()
{
    PreviewFixture::SetUp();
    Config::instance()->m_reportSettingsFilePath = path("reporting_settings.xml");
    reporting::xml_configuration* store = reporting::xml_configuration::get_instance();
    // The store is one instance for the whole process, so configurations of an earlier test would
    // otherwise show up in the next one's chooser.
    for (auto* set : {store->parts_list_reports.get(), store->purchase_list_reports.get(),
                      store->edge_banding_reports.get()})
        set->configurations.clear();
    m_report = std::make_unique<reporting::parts_list_report>(m_database.get());
}

// The wizard was given a pointer to the report, which works on the fixture's database, so it goes
// before the base class tears down.
void WizardFixture::TearDown()
{
    m_wizard.reset();
    PreviewFixture::TearDown();
}

reporting::ReportDialog& WizardFixture::open(int reportType, reporting::reports_base* report)
{
    // Destroys the old dialog before the new one is built; the assignment alone would have both
    // alive for a moment.
    m_wizard.reset();
    m_wizard = std::make_unique<reporting::ReportDialog>();
    m_wizard->setReport(report ? report : m_report.get(), reportType);
    m_wizard->resize(1000, 800);
    m_wizard->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_wizard.get()));
    return *m_wizard;
}

QStringList WizardFixture::texts(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

QStringList WizardFixture::entries(const QComboBox* box)
{
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return names;
}

void WizardFixture::pick(QListWidget* list, const QStringList& names)
{
    for (const QString& name : names) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Exactly one match is required: none leaves nothing to click, and with two the name would
        // not tell which is meant.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Scrolling comes first, because the rectangle is in viewport coordinates and a row out of
        // view cannot be hit.
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
}

void WizardFixture::select(const QStringList& names)
{
    pick(ui().availableColumnsList, names);
    click(ui().addSelectedButton);
}

void WizardFixture::choose(QComboBox* box, const QString& text)
{
    ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << text.toStdString();
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // This only highlights the row in the popup; the Return key is what makes the box take it.
    view->setCurrentIndex(box->model()->index(index, box->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->window()->isVisible()) << "the key chose an entry";
}

void WizardFixture::type(QComboBox* box, const QString& text)
{
    // Only an editable box has a line edit, so a chooser needs its new-configuration marker chosen
    // beforehand.
    ASSERT_TRUE(box->lineEdit());
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), text);
}

// False means either descending or no such entry. With "Part Name" ascending and "Cut Width"
// descending, slot 0 gives true, slot 1 false, and slot 2 false because the ordering has only two
// entries.
bool WizardFixture::ascending(int slot) const
{
    return m_wizard->get_columns_ordering().size() > std::size_t(slot) && m_wizard->get_columns_ordering()[slot].second;
}

} // namespace preview_test
