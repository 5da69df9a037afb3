// Where a form's reason line stands and what it says: under the row of the field whose reason
// it shows, never a reason of another row, gone once the row is mended; a reason of the whole
// form stands right above the button it holds back.

#include "SpinBoxTyping.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace
{
enum class Rows
{
    Grid,      // label and field side by side in a grid
    Form,      // a form layout's rows
    Sections,  // a vertical box of row widgets, each label beside its field
    Paged      // the rows on the shown page of a stack, Save under the stack
};

// Three length rows and a Save button, the reason line added as a form adds it.
struct RowForm
{
    explicit RowForm(Rows kind)
    {
        for (int i = 0; i < 3; ++i) {
            fields[i] = new FractionSpinBox(&window);
            fields[i]->setValue(10 + i);
        }
        save = new QPushButton(QStringLiteral("Save"), &window);
        const char* names[] = {"Height", "Width", "Depth"};
        if (kind == Rows::Grid) {
            auto* grid = new QGridLayout(&window);
            for (int i = 0; i < 3; ++i) {
                grid->addWidget(new QLabel(QString::fromLatin1(names[i]), &window), i, 0);
                grid->addWidget(fields[i], i, 1);
            }
            grid->addWidget(save, 3, 0, 1, 2);
        } else if (kind == Rows::Form) {
            auto* rows = new QFormLayout(&window);
            for (int i = 0; i < 3; ++i)
                rows->addRow(QString::fromLatin1(names[i]), fields[i]);
            rows->addRow(save);
        } else if (kind == Rows::Paged) {
            auto* column = new QVBoxLayout(&window);
            auto* pages = new QStackedWidget(&window);
            auto* page = new QWidget(pages);
            auto* grid = new QGridLayout(page);
            for (int i = 0; i < 3; ++i) {
                grid->addWidget(new QLabel(QString::fromLatin1(names[i]), page), i, 0);
                grid->addWidget(fields[i], i, 1);
            }
            pages->addWidget(page);
            column->addWidget(pages);
            column->addWidget(save);
        } else {
            auto* column = new QVBoxLayout(&window);
            for (int i = 0; i < 3; ++i) {
                auto* row = new QWidget(&window);
                auto* line = new QHBoxLayout(row);
                line->addWidget(new QLabel(QString::fromLatin1(names[i]), row));
                line->addWidget(fields[i]);
                column->addWidget(row);
            }
            column->addWidget(save);
        }
        guard = new EntryGuard(&window);
        guard->watch({fields[0], fields[1], fields[2]});
        guard->guard(save);
        guard->addReasonLine(&window);
        line = guard->reasonLine(&window);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    void type(int row, const char* keys)
    {
        fields[row]->setFocus();
        commit(*fields[row], QString::fromLatin1(keys));
        settle();
    }

    void settle()
    {
        QApplication::processEvents();
        window.layout()->activate();
    }

    int top(QWidget* widget) const { return widget->mapTo(&window, QPoint(0, 0)).y(); }
    int bottom(QWidget* widget) const { return top(widget) + widget->height(); }

    // The line stands between the row and what comes under it.
    void expectUnder(int row, QWidget* next) const
    {
        ASSERT_TRUE(line->isVisible());
        EXPECT_GE(top(line), bottom(fields[row]) - 1) << "the line stands under its row";
        EXPECT_LE(bottom(line), top(next) + 1) << "and above the next row";
    }

    QWidget window;
    std::array<FractionSpinBox*, 3> fields{};
    QPushButton* save = nullptr;
    EntryGuard* guard = nullptr;
    QLabel* line = nullptr;
};

class ReasonLine : public ::testing::TestWithParam<Rows>
{
};

TEST_P(ReasonLine, StandsUnderTheRowItSpeaksOfAndGoesWhenItIsMended)
{
    RowForm form(GetParam());
    EXPECT_FALSE(form.line->isVisible()) << "nothing refused, nothing said";

    form.type(1, "abc");
    EXPECT_EQ(form.line->text(), FractionSpinBox::notALengthMessage("abc"));
    form.expectUnder(1, form.fields[2]);
    EXPECT_EQ(shownText(*form.fields[1]), "abc") << "the text the reason quotes is the one shown";
    EXPECT_FALSE(form.save->isEnabled());

    // A good text in another row leaves the reason where it belongs.
    form.type(0, "20");
    EXPECT_EQ(form.line->text(), FractionSpinBox::notALengthMessage("abc"));
    form.expectUnder(1, form.fields[2]);

    form.type(2, "-4");
    EXPECT_EQ(form.line->text(), FractionSpinBox::negativeMessage()) << "the field edited last speaks first";
    form.expectUnder(2, form.save);

    form.type(2, "4");
    EXPECT_EQ(form.line->text(), FractionSpinBox::notALengthMessage("abc")) << "the other row still refuses";
    form.expectUnder(1, form.fields[2]);

    form.type(1, "30");
    EXPECT_FALSE(form.line->isVisible());
    EXPECT_TRUE(form.save->isEnabled());
    EXPECT_DOUBLE_EQ(form.fields[1]->value(), 30);
}

TEST_P(ReasonLine, AFormsOwnReasonStandsByItsRowOrAboveTheButtonItHoldsBack)
{
    RowForm form(GetParam());
    form.guard->holdFor(QStringLiteral("The hole needs a depth above 0."), form.fields[2]);
    form.settle();
    EXPECT_EQ(form.line->text(), QStringLiteral("The hole needs a depth above 0."));
    form.expectUnder(2, form.save);
    EXPECT_FALSE(form.save->isEnabled());

    form.guard->holdFor(QStringLiteral("Pick a face first."));
    form.settle();
    ASSERT_TRUE(form.line->isVisible());
    EXPECT_LE(form.bottom(form.line), form.top(form.save) + 1) << "in sight above the greyed button";
    EXPECT_GE(form.top(form.line), form.bottom(form.fields[2]) - 1);

    form.guard->holdFor(QString());
    form.settle();
    EXPECT_FALSE(form.line->isVisible());
    EXPECT_TRUE(form.save->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReasonLine, ::testing::Values(Rows::Grid, Rows::Form, Rows::Sections, Rows::Paged),
                         [](const auto& info) {
                             switch (info.param) {
                             case Rows::Grid: return std::string("Grid");
                             case Rows::Form: return std::string("Form");
                             case Rows::Paged: return std::string("Paged");
                             default: return std::string("Sections");
                             }
                         });
} // namespace
