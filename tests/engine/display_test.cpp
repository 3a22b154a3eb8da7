/*
 * Builds small trees of groups, rectangles, lines and texts, with no engine running, and checks
 * their order, parentage, bounds and opacity. An object has one parent at a time, later children
 * lie on top, and bounds are worked out through the position and scale of each ancestor. The
 * helpers make named rectangles and read the names back, so that a group's order can be compared
 * as a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display.h"

using engine::Bounds;
using engine::Group;
using engine::Rect;

namespace {

std::vector<std::string> namesIn(const Group& group) {
    std::vector<std::string> names;
    for (const auto& child : group.children()) names.push_back(child->name());
    return names;
}

std::shared_ptr<Rect> named(const std::string& name) {
    auto rect = Rect::make(10, 10);
    rect->setName(name);
    return rect;
}

void expectBounds(const Bounds& b, double xMin, double yMin, double xMax, double yMax) {
    EXPECT_DOUBLE_EQ(b.xMin, xMin);
    EXPECT_DOUBLE_EQ(b.yMin, yMin);
    EXPECT_DOUBLE_EQ(b.xMax, xMax);
    EXPECT_DOUBLE_EQ(b.yMax, yMax);
}

}  // namespace

TEST(Display, InsertCountsPositionsFromOneAtTheBottom) {
    auto group = Group::make();
    group->insert(named("a"));
    group->insert(named("b"));
    // The list grows from a, b to bottom, a, b; then third goes in at position 3 and pushes b up.
    // Positions out of range are clamped: 99 lands on top and 0 at the bottom.
    group->insertAt(1, named("bottom"));
    group->insertAt(3, named("third"));
    group->insertAt(99, named("top"));
    group->insertAt(0, named("below all"));
    EXPECT_EQ(namesIn(*group), (std::vector<std::string>{"below all", "bottom", "a", "third", "b", "top"}));
}

TEST(Display, AnObjectLivesInOneGroupAtATime) {
    auto first = Group::make(), second = Group::make();
    auto rect = named("r");
    first->insert(rect);
    second->insert(rect);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(rect->parent(), second.get());
    second->insertAt(1, rect);  // again, in the same group
    EXPECT_EQ(second->numChildren(), 1);
    rect->removeSelf();
    EXPECT_EQ(rect->parent(), nullptr);
    rect->removeSelf();  // without a parent
    EXPECT_EQ(second->indexOf(rect.get()), -1);
    first->insert(first);  // never into itself
    EXPECT_EQ(first->numChildren(), 0);
}

TEST(Display, FindGivesTheTopmostOfThatName) {
    auto group = Group::make();
    auto lower = named("twin"), upper = named("twin");
    group->insert(lower);
    group->insert(upper);
    group->insert(named("other"));
    EXPECT_EQ(group->find("twin"), upper);
    EXPECT_EQ(group->find("nobody"), nullptr);
}

TEST(Display, BoundsFollowEveryAncestorsPositionAndScale) {
    auto outer = Group::make(), inner = Group::make();
    outer->setPosition(1000, 500);
    outer->setScale(2, 0.5);
    inner->setPosition(100, 100);
    outer->insert(inner);
    auto rect = Rect::make(40, 20);
    rect->setPosition(10, -10);
    rect->setScale(-1, 1);  // a mirror keeps its box
    inner->insert(rect);
    // rect spans 90..130 x 80..100 in outer's space.
    expectBounds(rect->contentBounds(), 1180, 540, 1260, 550);
    // Outer doubles x and halves y, then adds (1000, 500): 90 becomes 1180, 130 becomes 1260, 80
    // becomes 540 and 100 becomes 550.
    expectBounds(outer->contentBounds(), 1180, 540, 1260, 550);
    EXPECT_DOUBLE_EQ(outer->width(), 80);

    double x = 1220, y = 545;
    // toLocal undoes the same steps and overwrites its arguments: (1220 - 1000) / 2 = 110, less
    // 100 for inner and 10 for rect, gives 0.
    rect->toLocal(x, y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
}

TEST(Display, ALineBoundsItsPointsAndHalfItsStroke) {
    auto line = engine::Line::make(100, 100, 300, 150);
    line->append(200, 400);
    line->setStrokeWidth(20);
    // The points span 100 to 300 by 100 to 400, and half of the 20 wide stroke adds 10 on each
    // side.
    expectBounds(line->contentBounds(), 90, 90, 310, 410);
}

TEST(Display, OpacityIsClampedAndEveryChangeIsSeen) {
    auto rect = Rect::make(10, 10);
    for (auto [asked, kept] : {std::pair{-1.0, 0.0}, std::pair{2.0, 1.0}, std::pair{0.01, 0.01}}) {
        // The revision belongs to the class, not to one object, so it is read anew before each
        // change.
        const auto before = engine::DisplayObject::revision();
        rect->setAlpha(asked);
        EXPECT_DOUBLE_EQ(rect->alpha(), kept);
        EXPECT_NE(engine::DisplayObject::revision(), before);
    }
}

TEST(Display, ATextIsAsWideAsItsCharactersNotItsBytes) {
    const auto latin = engine::Text::make("ab", 0, 0, 100);
    const auto arabic = engine::Text::make("\u0628\u062a", 0, 0, 100);  // two letters, four bytes
    EXPECT_GT(latin->width(), 0);
    EXPECT_DOUBLE_EQ(arabic->width(), latin->width());
    EXPECT_DOUBLE_EQ(arabic->height(), latin->height());
}
