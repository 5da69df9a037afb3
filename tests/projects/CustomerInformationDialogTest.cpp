/*
 * Drives CustomerInformationDialog with simulated keys and clicks over a real database, and checks
 * both what the dialog shows and what reaches the customer_info table. Set-up stores Jones with a
 * city, a phone and an email, and Smith through addCustomer. A test opens the dialog with id 0 to
 * create a customer or with a stored id to edit one. The counts rest on those two rows: 3 after a
 * creation, 2 when nothing was added. Widgets are found by object name, so renaming one in the
 * form breaks the lookups here.
 */
#include "OnboardingFixture.h"
#include "ReadOnlyFolder.h"

#include "Onboarding/onboarding/CustomerInformationDialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Replaces the field's content through key events instead of setText, so the dialog reacts as it
// does to a user's typing.
void typeInto(const QWidget& dialog, const char* edit, const QString& text)
{
    auto* line = child<QLineEdit>(dialog, edit);
    line->selectAll();
    // Clears the field on its own, so an empty text would work too: keyClicks sends no key for it
    // and the old content would stay.
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

class CustomerDialog : public OnboardingFixture
{
protected:
    void SetUp() override
    {
        OnboardingFixture::SetUp();
        CCustomerInfo stored;
        stored.setName("Jones");
        stored.setCity("Springfield");
        stored.setPhone("555-0100");
        stored.setEmail("jones@example.com");
        // The connection is open only around the save and closed again before addCustomer runs.
        application.database().connect();
        persistence::saveCustomer(application.database(), stored);
        application.database().disconnect();
        // Read after the save, which gives the stored customer the id that the editing tests open
        // the dialog with.
        jones = stored.getId();
        smith = application.addCustomer("Smith");
    }

    int jones = 0;
    int smith = 0;
};

TEST_F(CustomerDialog, OpensForCreationEmptyWithCreateDisabled)
{
    CustomerInformationDialog dialog(0);
    dialog.show();
    QPushButton* create = child(dialog, "createButton");
    EXPECT_EQ(create->text(), "Create");
    EXPECT_FALSE(create->isEnabled());
    EXPECT_EQ(infoMessage(dialog), "Customer name is empty.");
    EXPECT_TRUE(child<QLineEdit>(dialog, "customerNameEdit")->text().isEmpty());
    EXPECT_EQ(dialog.windowTitle(), "Customer Information");
}

TEST_F(CustomerDialog, CreatesTheCustomerWithItsSpacesKept)
{
    CustomerInformationDialog dialog(0);
    dialog.show();
    // Three spaces count as no name, although the spaces around a real name are kept below.
    typeInto(dialog, "customerNameEdit", QStringLiteral("   "));
    EXPECT_FALSE(child(dialog, "createButton")->isEnabled());

    // The three spaces are deleted first, so exactly one space is left on each side of the name.
    typeInto(dialog, "customerNameEdit", QStringLiteral(" Miller "));
    typeInto(dialog, "faxEdit", QStringLiteral("555-0199"));
    ASSERT_TRUE(child(dialog, "createButton")->isEnabled());
    EXPECT_TRUE(infoMessage(dialog).isEmpty());
    QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getCustomerName(), " Miller ");
    EntityCollection<ICustomerInfo> customers;
    persistence::loadAllCustomers(customers);
    // The two customers of the set-up and the new one; asserting here also keeps back() off an
    // empty collection.
    ASSERT_EQ(customers.size(), 3);
    // Expects the new customer to be loaded last; another load order would show up in the name
    // check below.
    ICustomerInfo* created = customers.toStdVector().back();
    EXPECT_EQ(created->getName(), " Miller ");
    EXPECT_EQ(created->getFax(), "555-0199");
}

TEST_F(CustomerDialog, RefusesAnotherCustomersNameAndTakesItsOwnBackWithoutAQuery)
{
    CustomerInformationDialog dialog(jones);
    dialog.show();
    // The same button serves both modes: it reads "Create" for id 0 and "Save" for a stored
    // customer.
    QPushButton* save = child(dialog, "createButton");
    EXPECT_EQ(save->text(), "Save");
    EXPECT_EQ(child<QLineEdit>(dialog, "customerNameEdit")->text(), "Jones");
    EXPECT_TRUE(save->isEnabled());

    typeInto(dialog, "customerNameEdit", QStringLiteral("Smith"));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(infoMessage(dialog), "Customer 'Smith' already exists.");

    // With the data access gone any query would fail and count as taken.
    CDatabaseServiceManager::init(nullptr);
    // The button was disabled by "Smith", so finding it enabled shows that the name was checked
    // again.
    typeInto(dialog, "customerNameEdit", QStringLiteral("Jones"));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(infoMessage(dialog).isEmpty());
}

TEST_F(CustomerDialog, EditingThePhoneKeepsTheStoredCity)
{
    CustomerInformationDialog dialog(jones);
    dialog.show();
    EXPECT_EQ(child<QLineEdit>(dialog, "phoneEdit")->text(), "555-0100");
    typeInto(dialog, "phoneEdit", QStringLiteral("555-0111"));
    QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Read back through the application, so the checks see what was stored and not what the dialog
    // still holds.
    const auto stored = application.storedCustomer(jones);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getPhone(), "555-0111");
    EXPECT_EQ(stored->getCity(), "Springfield");
    EXPECT_EQ(stored->getEmail(), "jones@example.com");
    // Still 2: the save changed the row of Jones and added none.
    EXPECT_EQ(application.count("customer_info"), 2);
}

TEST_F(CustomerDialog, AFailedSaveIsToldAndTheDialogStaysOpenWithTheInput)
{
    // The trigger lets the name pass the dialog's own checks and fails the INSERT in the database.
    // It is created after the set-up stored its two customers, which therefore remain.
    ASSERT_TRUE(application.run("CREATE TRIGGER refuse_customers BEFORE INSERT ON customer_info "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CustomerInformationDialog dialog(0);
    dialog.show();
    typeInto(dialog, "customerNameEdit", QStringLiteral("Miller"));
    QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "The customer could not be saved.\nThe database "
                                        + application.database().path() + " did not take the change.");
    EXPECT_EQ(child<QLineEdit>(dialog, "customerNameEdit")->text(), "Miller");
    EXPECT_EQ(application.count("customer_info"), 2);
}

// The database's folder made read-only after the start: the box gives the folder and the
// system's reason, and the typed name stays.
TEST_F(CustomerDialog, ASaveOntoAReadOnlyFolderGivesTheSystemsReason)
{
    const QString folder = QFileInfo(application.database().path()).absolutePath();
    CustomerInformationDialog dialog(0);
    dialog.show();
    typeInto(dialog, "customerNameEdit", QStringLiteral("Miller"));
    QString reason;
    {
        // The block ends the guard's life right after the click, so the checks below, which read
        // the database again, run without it.
        const ReadOnlyFolder readOnly(folder);
        // Without a read-only folder there is no refusal to test, so the test is skipped with the
        // reason.
        if (!readOnly.skipReason().empty())
            GTEST_SKIP() << readOnly.skipReason();
        // Copied out because readOnly is gone when the message is compared; the wording depends on
        // the system.
        reason = readOnly.systemText();
        QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);
    }
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, "The customer could not be saved.\nThe folder " + folder
                                            + " cannot be written: " + reason);
    EXPECT_EQ(child<QLineEdit>(dialog, "customerNameEdit")->text(), "Miller");
    EXPECT_EQ(application.count("customer_info"), 2);
}

TEST_F(CustomerDialog, CancelWritesNothing)
{
    CustomerInformationDialog dialog(jones);
    dialog.show();
    // A free, non-empty name, so it is the cancel button and not a refused name that keeps "Jones"
    // stored.
    typeInto(dialog, "customerNameEdit", QStringLiteral("Renamed"));
    QTest::mouseClick(child(dialog, "cancelButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(application.storedCustomer(jones)->getName(), "Jones");
}
}
