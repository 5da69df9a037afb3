// Ctrl+S with the cursor in a panel's name field, answered by real message boxes: the box takes
// the focus from the field, as it does for the user. The save makes the project's preview picture
// from the running views; that reloads no panel, so the field keeps its name and no "Name Error"
// follows the save's own box.

#include "ShopProject.h"
#include "WorkspaceFixture.h"

#include "ApplicationDatabase.h"
#include "EngineFixtures.h"

#include "Forms/ItemFormController.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"
#include "MainView/MainViewProject.h"
#include "Model/DALUtils.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "SchemaCheck.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/MessageBoxPrompt.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <memory>

// A named namespace: this file is built together with others of the area.
namespace name_field_save {

QString share()
{
    return QCoreApplication::applicationDirPath() + "/../share/plankvane";
}

// Answers every message box that comes up with its default button and keeps its text.
class BoxAnswerer
{
public:
    BoxAnswerer()
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answerTheBoxShown(); });
        m_poll.start();
    }

    QStringList texts;
    // Where the keyboard focus was while each box was up.
    QList<QWidget*> focusesWhileShown;

private:
    void answerTheBoxShown()
    {
        QWidget* modal = QApplication::activeModalWidget();
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            // Any other dialog is named and closed, so that the test fails rather than waits.
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                texts << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
            return;
        }
        if (!box->isVisible() || m_answering.contains(box.data()))
            return;
        // The box is given the keyboard, as a window manager gives it, before it is answered. A
        // box that comes up meanwhile (the focus leaving a field) is answered by the next round.
        m_answering << box.data();
        if (!QTest::qWaitForWindowActive(box, 1000) && box) {
            box->activateWindow();
            // Answered all the same: the test then finds where the focus was.
            static_cast<void>(QTest::qWaitForWindowActive(box, 1000));
        }
        m_answering.removeOne(box.data());
        if (!box)
            return;
        texts << box->text();
        focusesWhileShown << QApplication::focusWidget();
        QAbstractButton* answer = box->defaultButton();
        if (!answer && !box->buttons().isEmpty())
            answer = box->buttons().front();
        if (answer)
            answer->click();
    }

    QTimer m_poll;
    QList<QMessageBox*> m_answering;
};

class SaveFromANameField : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        boxes = std::make_unique<BoxAnswerer>();
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, settingsStore.path() + "/ogre.log", std::move(setup), messages);
        ASSERT_TRUE(application.ready());
        ModelStore::install(&store);
        WorkspaceFixture::SetUp();
        ASSERT_NE(window->findChild<MainViewProject*>(), nullptr) << "the window has its views";
        controller->setPrompt(std::make_unique<MessageBoxPrompt>());
        prompt = nullptr;
        std::unique_ptr<CProject> shop(shop::build());
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*shop, application.database(), application.addCustomer("Smith"),
                                                eCustomerInfoTable);
        application.database().disconnect();
        shopId = shop->getId();
        resizeWindow(1200, 800);
        showWindow();
        window->loadProjectById(shopId, false);
        ASSERT_TRUE(DALUtils::shouldAutoGeneratePreviewOnSave(controller->accessModel()->getCurrentProject()))
            << "the save makes a preview picture";
    }

    void TearDown() override
    {
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
        session.stop();
    }

    // The shown name field of the item's panel.
    QLineEdit* nameFieldOf(const ItemIdentifier& item)
    {
        EXPECT_TRUE(controller->executeCommand(CSelectItemsCommand::create(item, false), nullptr));
        QWidget* panel = window->itemFormController()->currentForm();
        if (!panel)
            return nullptr;
        for (QLineEdit* field : panel->findChildren<QLineEdit*>(QStringLiteral("nameLineEdit")))
            if (field->isVisibleTo(panel))
                return field;
        return nullptr;
    }

    QString stored(const QString& sql)
    {
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), application.database().path(), sql});
        EXPECT_TRUE(tool.waitForFinished(30000));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    std::unique_ptr<BoxAnswerer> boxes;
    TemporarySettingsStore settingsStore;
    MessageRecord messages;
    render::EngineSession session;
    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    int shopId = 0;
};

} // namespace name_field_save

using name_field_save::BoxAnswerer;
using name_field_save::SaveFromANameField;

TEST_F(SaveFromANameField, ShowsNoNameErrorAndKeepsTheName)
{
    struct Row
    {
        const char* name;
        ItemIdentifier item;
        QString typed;
        bool returnFirst;
        const char* countSql;
    };
    const Row rows[] = {
        {"assembly, typed", shop::kBase, "Base renamed", false,
         "SELECT count(*) FROM assembly WHERE assembly_assembly_name = 'Base renamed'"},
        {"assembly, after Return", shop::kBase, "Base again", true,
         "SELECT count(*) FROM assembly WHERE assembly_assembly_name = 'Base again'"},
        {"board, typed", shop::kSide, "Side renamed", false,
         "SELECT count(*) FROM board WHERE board_board_name = 'Side renamed'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLineEdit* name = nameFieldOf(row.item);
        ASSERT_NE(name, nullptr);
        QApplication::setActiveWindow(window.get());
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClicks(name, row.typed);
        if (row.returnFirst)
            QTest::keyClick(name, Qt::Key_Return);
        ASSERT_TRUE(name->hasFocus());
        boxes->texts.clear();
        boxes->focusesWhileShown.clear();
        QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
        // A box still to come after the save's own: whatever the save posted runs first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes->texts, QStringList{QStringLiteral("Project successfully saved")});
        EXPECT_FALSE(boxes->focusesWhileShown.contains(name)) << "the box took the focus from the field";
        EXPECT_EQ(name->text(), row.typed) << "the field keeps the name";
        EXPECT_EQ(stored(QString::fromLatin1(row.countSql)), "1");
    }
}
