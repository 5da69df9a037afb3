// Where a form's reason lines stand and what they say: each refusing field's reason under its
// own row, never a reason of another row, gone once the row is mended; a reason of the whole
// form stands right above the button it holds back; a line is as high as its wrapped text and
// in sight in a scroll area, and no higher at the width it is shown at.

#include "SpinBoxTyping.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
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
    void expectUnder(int row, QWidget* next) const { expectLineUnder(line, row, next); }

    void expectLineUnder(const QLabel* shown, int row, QWidget* next) const
    {
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isVisible());
        EXPECT_GE(top(const_cast<QLabel*>(shown)), bottom(fields[row]) - 1) << "the line stands under its row";
        EXPECT_LE(bottom(const_cast<QLabel*>(shown)), top(next) + 1) << "and above the next row";
    }

    // The shown line that says the text, the form's first line or a field's own.
    QLabel* lineSaying(const QString& text) const
    {
        for (QLabel* each : window.findChildren<QLabel*>())
            if (each->isVisible() && each->text() == text
                && (each == line || each->objectName() == QLatin1String("fieldReasonLine")))
                return each;
        return nullptr;
    }

    int shownLines() const
    {
        int count = 0;
        for (QLabel* each : window.findChildren<QLabel*>())
            if (each->isVisible() && (each == line || each->objectName() == QLatin1String("fieldReasonLine")))
                ++count;
        return count;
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
    form.expectLineUnder(form.lineSaying(FractionSpinBox::notALengthMessage("abc")), 1, form.fields[2]);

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

// Two fields refused one after the other: each says its own reason under its own row until it is
// mended, whichever is mended first.
TEST_P(ReasonLine, EachRefusedFieldSaysItsOwnReasonUntilItIsMended)
{
    RowForm form(GetParam());
    const QString letters = FractionSpinBox::notALengthMessage("abc");
    const QString negative = FractionSpinBox::negativeMessage();

    form.type(0, "abc");
    form.type(2, "-4");
    form.settle();
    EXPECT_EQ(form.shownLines(), 2);
    form.expectLineUnder(form.lineSaying(letters), 0, form.fields[1]);
    form.expectLineUnder(form.lineSaying(negative), 2, form.save);

    // Edited again, still refused: both reasons stay, each by its row.
    form.type(0, "xyz");
    form.settle();
    EXPECT_EQ(form.shownLines(), 2);
    form.expectLineUnder(form.lineSaying(FractionSpinBox::notALengthMessage("xyz")), 0, form.fields[1]);
    form.expectLineUnder(form.lineSaying(negative), 2, form.save);

    form.type(0, "5");
    form.settle();
    EXPECT_EQ(form.shownLines(), 1) << "the mended row says nothing more";
    form.expectLineUnder(form.lineSaying(negative), 2, form.save);
    EXPECT_FALSE(form.save->isEnabled());

    form.type(2, "4");
    form.settle();
    EXPECT_EQ(form.shownLines(), 0);
    EXPECT_TRUE(form.save->isEnabled());
}

// Two fields of one row refused: both lines stand under the row, and a third edit moves neither.
TEST(ReasonLines, TwoRefusedFieldsOfOneRowStandUnderItOneUnderTheOther)
{
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* left = new FractionSpinBox(&window);
    auto* right = new FractionSpinBox(&window);
    auto* next = new FractionSpinBox(&window);
    grid->addWidget(left, 0, 0);
    grid->addWidget(right, 0, 1);
    grid->addWidget(next, 1, 0);
    auto* guard = new EntryGuard(&window);
    guard->watch({left, right, next});
    guard->addReasonLine(&window);
    window.show();
    for (auto [field, keys] : {std::pair{left, "abc"}, std::pair{right, "-1"}, std::pair{next, "2"}}) {
        field->setFocus();
        commit(*field, QString::fromLatin1(keys));
        QApplication::processEvents();
    }
    window.layout()->activate();
    const QLabel* first = guard->reasonLine(&window);
    const QLabel* second = nullptr;
    for (const QLabel* each : window.findChildren<QLabel*>(QStringLiteral("fieldReasonLine")))
        if (each->isVisible())
            second = each;
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(first->isVisible());
    const int rowBottom = left->mapTo(&window, QPoint(0, left->height())).y();
    const int nextTop = next->mapTo(&window, QPoint()).y();
    for (const QLabel* each : {first, second}) {
        const int top = each->mapTo(&window, QPoint()).y();
        EXPECT_GE(top, rowBottom - 1);
        EXPECT_LE(top + each->height(), nextTop + 1);
    }
    EXPECT_NE(first->text(), second->text());
}

// A reason that wraps in a narrow form is as high as its text, and a form in a scroll area
// scrolls it into sight.
TEST(ReasonLines, AWrappedReasonIsWholeAndScrolledIntoSight)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    for (int i = 0; i < 12; ++i)
        column->addWidget(new QLabel(QStringLiteral("Row %1").arg(i), form));
    auto* field = new FractionSpinBox(form);
    field->setMaximum(999999999.999999);
    column->addWidget(field);
    area.setWidget(form);
    area.resize(180, 200);
    auto* guard = new EntryGuard(form);
    guard->watch(field);
    guard->addReasonLine(form);
    area.show();
    QApplication::processEvents();

    area.ensureWidgetVisible(field, 0, 0);
    field->setFocus();
    commit(*field, QStringLiteral("2000000000"));
    QApplication::processEvents();
    QApplication::processEvents();

    QLabel* line = guard->reasonLine(form);
    ASSERT_TRUE(line->isVisible());
    ASSERT_EQ(line->text(), QStringLiteral("The length must be at most 999999999.999999."));
    EXPECT_GT(line->heightForWidth(line->width()), line->fontMetrics().height()) << "the reason wraps here";
    EXPECT_GE(line->height(), line->heightForWidth(line->width())) << "every line of it drawn";
    const QRect shown(line->mapTo(area.viewport(), QPoint()), line->size());
    EXPECT_GE(shown.top(), 0) << "in sight";
    EXPECT_LE(shown.bottom(), area.viewport()->height()) << "to its last line";
}

// A line is as high as its text at the width it is shown at: a reason held before the window
// shows (as a dialog holds Create for what a new project still needs) is measured once the line
// has its width, and a line that wrapped in a narrow window takes one line again when widened.
TEST(ReasonLines, ALineIsAsHighAsItsTextAtTheWidthItIsShownAt)
{
    const QString reason = QStringLiteral("Project Width should have a positive value.");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* field = new FractionSpinBox(&window);
    auto* save = new QPushButton(QStringLiteral("Save"), &window);
    column->addWidget(field);
    column->addWidget(save);
    auto* guard = new EntryGuard(&window);
    guard->watch(field);
    guard->guard(save);
    guard->addReasonLine(&window);
    guard->holdFor(reason);
    window.resize(600, window.sizeHint().height());
    window.show();
    const auto settle = [&window] {
        for (int pass = 0; pass < 3; ++pass) {
            QApplication::processEvents();
            window.layout()->activate();
        }
    };
    settle();
    QLabel* line = guard->reasonLine(&window);
    ASSERT_TRUE(line->isVisible());
    QLabel probe(reason);
    probe.setWordWrap(true);
    const int oneLine = probe.heightForWidth(line->width());
    EXPECT_EQ(line->minimumHeight(), oneLine) << "as high as its text at " << line->width() << " pixels";

    window.resize(120, window.height());
    settle();
    EXPECT_GT(line->minimumHeight(), oneLine) << "wrapped in a narrow window";
    window.resize(600, window.height());
    settle();
    EXPECT_EQ(line->minimumHeight(), probe.heightForWidth(line->width())) << "one line again when widened";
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
