/*
 * Checks how parameters, the groups that hold them and the list of groups report changes, copy
 * values and find each other. The tests work on a fresh Lists: they act on it and then compare
 * signal counts or looked-up values. A table drives the signal test, in which one action is
 * counted at three levels: the parameter, its Cabinet group and the whole list. The remaining
 * tests cover cloning, the flat map handed to the transformation, lookups and clearing.
 */
#include "CabinetWizard/XSLUtils/ParamGroupList.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace CabinetBuilder;

namespace {

// Two lists: "list" with a parameter "width" shared by the groups Cabinet and Doors, and a
// selection "handle"; "other" starts empty.
struct Lists
{
    Lists()
    {
        // The list starts without groups, so indexing it has to make "Cabinet" first. Adding the
        // returned pointer to "Doors" below shares that one object instead of making a second
        // "width".
        width = list["Cabinet"].addParameter("width", QString("600"));
        list["Doors"].addParameter(width);
        handle = list["Cabinet"].addParameter("handle", "Handle", "-", "knob", "selection", 5.0f);
        // Each item is its name, its title and its value text. The name is what value() holds,
        // here "knob", while the value text is what the flat map passes on.
        handle->setSelectionItems({{"bar", "Bar", "'bar-value'"}, {"knob", "Knob", "'knob-value'"}});
    }
    ParamGroupList list;
    ParamGroupList other;
    // Both pointers refer to parameters made through the list; this struct does not delete them.
    Param* width;
    Param* handle;
};

// One action and the signal counts it must cause. The name also becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct SignalRow
{
    const char* name;
    std::function<void(Lists&)> action;
    int widthSignals;
    int cabinetGroupSignals;
    int listSignals;
};

class ParameterSignals : public ::testing::TestWithParam<SignalRow>
{
};

TEST_P(ParameterSignals, TravelFromParameterThroughEachGroupToTheList)
{
    Lists lists;
    // The spies are attached after Lists is built, so signals sent while filling it are not
    // counted.
    QSignalSpy parameter(lists.width, &Param::sig_parameterUpdated);
    QSignalSpy group(&lists.list["Cabinet"], &ParamGroup::sig_parameterUpdated);
    QSignalSpy list(&lists.list, &ParamGroupList::sig_parameterUpdated);
    GetParam().action(lists);
    EXPECT_EQ(parameter.count(), GetParam().widthSignals);
    EXPECT_EQ(group.count(), GetParam().cabinetGroupSignals);
    EXPECT_EQ(list.count(), GetParam().listSignals);
}

// Changing "width" from 600 to 700 emits once from the parameter and once from Cabinet, but the
// list hears it from Cabinet and from Doors, hence 1, 1, 2. A true last argument keeps setValue()
// silent.
const SignalRow signalRows[] = {
    {"SameValue", [](Lists& l) { l.width->setValue(QString("600")); }, 0, 0, 0},
    {"NewValueReachesTheListOncePerHoldingGroup", [](Lists& l) { l.width->setValue(QString("700")); }, 1, 1, 2},
    {"SilentValue", [](Lists& l) { l.width->setValue(QString("700"), true); }, 0, 0, 0},
    {"NewRoleValue", [](Lists& l) { l.width->setValue(false, 1, false); }, 1, 1, 2},
    {"AbsentRoleSetToInvalid", [](Lists& l) { l.width->setValue(QVariant(), 3, false); }, 0, 0, 0},
    {"CopyIntoAnEmptyGroupEmitsOnceWithNull",
     [](Lists& l) { EXPECT_TRUE(l.other["Cabinet"].copyParamValues(l.list["Cabinet"])); }, 0, 0, 0},
    {"CopyBetweenEqualListsChangesNothing",
     [](Lists& l) {
         // The first copy fills the empty list; only then is the spy attached, so it sees the
         // second copy alone, which finds nothing different.
         l.other.copyFrom(l.list);
         QSignalSpy otherList(&l.other, &ParamGroupList::sig_parameterUpdated);
         EXPECT_FALSE(l.other.copyFrom(l.list));
         EXPECT_EQ(otherList.count(), 0);
     },
     0, 0, 0},
    {"CopyOfAChangedValueEmitsOnceAndSetsItSilently",
     [](Lists& l) {
         // After this copy the other list has its own "handle", so setting it to "bar" leaves the
         // first list at "knob" until the copy back.
         l.other.copyFrom(l.list);
         l.other["Cabinet"]["handle"]->setValue(QString("bar"), true);
         EXPECT_TRUE(l.list.copyFrom(l.other));
         EXPECT_EQ(l.handle->value().toString(), "bar");
     },
     0, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Signals, ParameterSignals, ::testing::ValuesIn(signalRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ParameterCopy, IntoAnEmptyGroupClonesEveryParameterAndEmitsNullOnce)
{
    Lists lists;
    ParamGroup& target = lists.other["Cabinet"];
    QSignalSpy spy(&target, &ParamGroup::sig_parameterUpdated);
    ASSERT_TRUE(target.copyParamValues(lists.list["Cabinet"]));
    ASSERT_EQ(spy.count(), 1);
    // The null argument says that no single parameter stands for the change.
    EXPECT_EQ(spy.at(0).at(0).value<Param*>(), nullptr);
    Param* copy = target["handle"];
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, lists.handle);
    EXPECT_EQ(copy->readableName(), "Handle");
    EXPECT_EQ(copy->items().size(), 2);
    // The clone belongs to the target group only; the source's group is not carried over.
    EXPECT_EQ(copy->groups(), QSet<ParamGroup*>{&target});
}

TEST(ParameterFlatMap, SelectionPassesTheValueTextOfItsSelectedItem)
{
    Lists lists;
    EXPECT_EQ(lists.list.xmlFlatList().value("handle").toString(), "'knob-value'");
    EXPECT_EQ(lists.list.xmlFlatList().value("width").toString(), "600");
    // "none" names no item, so the map falls back to the plain value.
    lists.handle->setValue(QString("none"));
    EXPECT_EQ(lists.list.xmlFlatList().value("handle").toString(), "none");
    // "width" sits in two groups, yet the map has one entry per name: "width" and "handle".
    EXPECT_EQ(lists.list.xmlFlatList().size(), 2);
}

TEST(ParameterText, TypesAndItemLookups)
{
    EXPECT_EQ(Param::stringType(Param::Selection), "selection");
    EXPECT_EQ(Param::stringType(Param::Enable), "enable");
    EXPECT_EQ(Param::stringType(static_cast<Param::Type>(7)), "");
    Lists lists;
    EXPECT_EQ(lists.handle->selectionItemIndex("missing"), -1);
    EXPECT_EQ(lists.handle->selectionItemTitle("missing"), "");
    EXPECT_EQ(lists.handle->selectionItemTitle("knob"), "Knob");
    EXPECT_EQ(lists.handle->type(), Param::Selection);
    EXPECT_EQ(lists.list.parametersWithName("width"), lists.width);
    EXPECT_EQ(lists.list.parametersWithName("depth"), nullptr);
}

TEST(ParameterList, ClearedGroupsStayAliveButAreNoLongerFound)
{
    Lists lists;
    // A QPointer turns null when its object is deleted, so it can show that clear() did not delete
    // the group.
    QPointer<ParamGroup> cabinet = &lists.list["Cabinet"];
    lists.list.clear();
    EXPECT_TRUE(cabinet);
    EXPECT_EQ(lists.list.parametersWithName("width"), nullptr);
    EXPECT_TRUE(lists.list.groups().isEmpty());
}

} // namespace
