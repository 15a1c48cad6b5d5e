// The parameters dialog as it is set up: each control once in the design table, every caption in its place,
// the first option of each group chosen, and the unit suffixes following the chosen unit but for the angle's.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dialog/form2_layout.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(DialogSetUpTest, TheDesignTableHoldsEachControlOnce) {
    std::map<int, int> count;
    for (const ControlLayout& control : kForm2Layout) {
        ++count[control.id];
    }
    const struct {
        const char* group;
        int first;
        int size;
        ControlKind kind;
    } groups[] = {
        {"Label1", kLabel1, 5, ControlKind::Label},      {"Label2", kLabel2, 5, ControlKind::Label},
        {"Text1", kText1, 5, ControlKind::TextBox},      {"Option1", kOption1, 6, ControlKind::Option},
        {"Option2", kOption2, 2, ControlKind::Option},   {"Text2", kText2, 1, ControlKind::TextBox},
        {"Command1", kCommand1, 1, ControlKind::Button}, {"Command2", kCommand2, 1, ControlKind::Button},
        {"Frame1", kFrame1, 4, ControlKind::Frame},
    };
    std::size_t controls = 0;
    for (const auto& g : groups) {
        for (int i = 0; i < g.size; ++i) {
            EXPECT_EQ(count[g.first + i], 1) << g.group << "(" << i << ")";
            for (const ControlLayout& control : kForm2Layout) {
                if (control.id == g.first + i) {
                    EXPECT_EQ(control.kind, g.kind) << g.group << "(" << i << ")";
                }
            }
        }
        controls += static_cast<std::size_t>(g.size);
    }
    EXPECT_EQ(controls, kForm2Layout.size());
}

// The backends tell the controls apart by their identifiers alone: the fields, the unit options and the mode
// options are exactly the table's rows of their kind.
TEST(DialogSetUpTest, EachControlIsKnownByItsIdentifier) {
    for (const ControlLayout& control : kForm2Layout) {
        const bool option = control.kind == ControlKind::Option;
        EXPECT_EQ(IsNumberField(control.id), control.kind == ControlKind::TextBox) << control.id;
        EXPECT_EQ(IsOption1(control.id), option && control.id < kOption2) << control.id;
        EXPECT_EQ(IsOption2(control.id), option && control.id >= kOption2) << control.id;
    }
    for (const int beside : {kText1 - 1, kText1 + kText1Count, kText2 + 1, kOption1 - 1, kOption1 + kOption1Count,
                             kOption2 - 1, kOption2 + kOption2Count}) {
        EXPECT_FALSE(IsNumberField(beside) || IsOption1(beside) || IsOption2(beside)) << beside;
    }
}

// The dialog's control arrays hold as many controls as the table has of their kind, one unit option per unit.
TEST(DialogSetUpTest, TheDialogHasOneControlForEachRowOfTheTable) {
    std::map<ControlKind, std::size_t> count;
    for (const ControlLayout& control : kForm2Layout) {
        ++count[control.kind];
    }
    StartedRuler r;
    EXPECT_EQ(r.dialog.Label1.size() + r.dialog.Label2.size(), count[ControlKind::Label]);
    EXPECT_EQ(r.dialog.Text1.size() + 1, count[ControlKind::TextBox]);  // and Text2
    EXPECT_EQ(r.dialog.Option1.size() + r.dialog.Option2.size(), count[ControlKind::Option]);
    EXPECT_EQ(r.dialog.Option1.size(), static_cast<std::size_t>(kUnitCount));
    EXPECT_EQ(r.dialog.Label1.size(), r.dialog.Text1.size());
    EXPECT_EQ(r.dialog.Label2.size(), r.dialog.Text1.size());
}

// Each field's name and suffix stand on the field's own row.
TEST(DialogSetUpTest, EachFieldsLabelsStandOnItsRow) {
    std::map<int, const ControlLayout*> byId;
    for (const ControlLayout& control : kForm2Layout) {
        byId[control.id] = &control;
    }
    for (int i = 0; i < 5; ++i) {
        const ControlLayout& field = *byId.at(kText1 + i);
        for (const int label : {kLabel1 + i, kLabel2 + i}) {
            const ControlLayout& l = *byId.at(label);
            EXPECT_GE(l.top, field.top) << "row " << i;
            EXPECT_LE(l.top + l.height, field.top + field.height) << "row " << i;
        }
    }
}

// A label sizes itself to its caption (width 0); every other control has its size from the design.
TEST(DialogSetUpTest, LabelsSizeThemselvesAndTheOtherControlsHaveTheirSize) {
    for (const ControlLayout& control : kForm2Layout) {
        if (control.kind == ControlKind::Label) {
            EXPECT_EQ(control.width, 0) << control.caption;
            EXPECT_EQ(control.height, kLabelHeight) << control.caption;
        } else {
            EXPECT_GT(control.width, 0) << control.id;
            EXPECT_GT(control.height, 0) << control.id;
        }
        EXPECT_GE(control.left, 0) << control.id;
        EXPECT_GE(control.top, 0) << control.id;
    }
}

TEST(DialogSetUpTest, EveryCaptionStandsInItsPlaceAndTheFirstOptionsAreChosen) {
    StartedRuler r;
    const char* const names[] = {"Длина", "Ширина", "X вершины", "Y вершины", "Угол наклона"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r.dialog.Label1[i].caption, names[i]) << i;
        EXPECT_EQ(r.dialog.Label2[i].caption, i < 4 ? "см" : "°") << i;
        EXPECT_EQ(r.dialog.Text1[i].enabled, i != 1) << i;  // the width is shown, not edited
    }
    for (int i = 0; i < kUnitCount; ++i) {
        EXPECT_EQ(r.dialog.Option1[i].caption, kUnits[i].caption) << i;
        EXPECT_EQ(r.dialog.Option1[i].value, i == 0) << i;
    }
    EXPECT_EQ(r.dialog.Option2[0].caption, "Перемещать");
    EXPECT_EQ(r.dialog.Option2[1].caption, "Вращать");
    EXPECT_TRUE(r.dialog.Option2[0].value);
    EXPECT_FALSE(r.dialog.Option2[1].value);
}

TEST(DialogSetUpTest, TheLengthAndPlaceSuffixesFollowTheUnitAndTheAngleKeepsItsDegree) {
    StartedRuler r;
    for (const int unit : {1, 5, 0, 3}) {
        r.dialog.SelectOption1(unit);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.dialog.Label2[i].caption, kUnits[unit].caption) << "unit " << unit << ", suffix " << i;
        }
        EXPECT_EQ(r.dialog.Label2[4].caption, "°") << "unit " << unit;
        for (int i = 0; i < kUnitCount; ++i) {
            EXPECT_EQ(r.dialog.Option1[i].value, i == unit) << "unit " << unit << ", option " << i;
        }
    }
}

}  // namespace
}  // namespace ortelo
